#pragma once

/// The record of an open package, shared by the files of the package reader.

#include <array>
#include <string>

#include "packages/reader/PackageContents.h"
#include "packages/reader/xKavLoad.h"
#include "packages/reader/xPackage.h"

struct st_PACKER_READ_DATA {
    std::string path;
    void* userData = nullptr;
    std::unique_ptr<st_KAVLOADDATA> reader;  ///< Null once disconnected.
    u32 basePosition = 0;
    PackageContents contents;

    std::span<const st_PACKER_ASSETTYPE> types;

    /// For each of `types`, the assets that this package provides, in the order of the layers.
    std::vector<std::vector<st_PACKER_ATOC_NODE*>> assetsByType;
};

/// Null where a slot is free.
extern std::array<st_PACKER_READ_DATA*, maxOpenPackages> gOpenPackages;

/// Gives up the layer that is being read, if it is that package's. The read must have ended.
void packageAbandonLoading(st_PACKER_READ_DATA* package);

void PKR_LayerMemRelease(st_PACKER_LTOC_NODE& layer);
