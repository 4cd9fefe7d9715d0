#pragma once

#include "foundation/util/xOrderedArray.h"
#include "npc/brain/xRMemData.h"

#include <span>

/// The part of an object by which its factory knows it. It need not lie at the object's start, so
/// convert with `static_cast` only.
struct xFactoryInst : VrzMemData {
    u32 itemType = 0;
    xFactoryInst* nextprod = nullptr;  ///< The next older item.
    xFactoryInst* prevprod = nullptr;

    virtual ~xFactoryInst() = default;
};

struct XGOFTypeInfo {
    using Creator = xFactoryInst* (*)(u32 tid, VrzMemGrow* grow, void* userData);
    using Destroyer = void (*)(xFactoryInst* item);

    u32 tid = 0;
    Creator creator = nullptr;
    Destroyer destroyer = nullptr;
};

/// One class that a family's create function makes, and the code it makes it for.
struct FactoryClass {
    using Maker = xFactoryInst* (*)(u32 tid, VrzMemGrow* grow);

    u32 tid = 0;
    Maker make = nullptr;
};

template <class Item, class Code>
constexpr FactoryClass classRow(Code code) {
    return {static_cast<u32>(code), [](u32 tid, VrzMemGrow* grow) -> xFactoryInst* {
                return new (tid, grow) Item(Code{tid});
            }};
}

/// Makes the class that `classes` gives for `tid`: null for a code without a row, or when there is
/// no memory for it.
xFactoryInst* createFromClasses(std::span<const FactoryClass> classes, u32 tid, VrzMemGrow* grow);

enum class Registration {
    PoolFull = -2,
    Duplicate = -1,
    Unusable = 0,  ///< There was no row, or one lacked a function.
    Done = 1,
};

/// Makes objects by four-character type code, and keeps a list of all that it has made.
class xFactory : public VrzMemData {
public:
    explicit xFactory(s32 typeCapacity);
    ~xFactory();

    /// Stops at a row of type 0 or at the first that fails. The rows before it stay registered.
    Registration RegItemType(std::span<const XGOFTypeInfo> rows);
    Registration RegItemType(u32 tid, XGOFTypeInfo::Creator, XGOFTypeInfo::Destroyer);

    /// Items made between these two lie side by side. `resume` goes on with the last run.
    VrzMemGrow* GrowDataEnable(xBase* user, bool resume);
    void GrowDataDisable() { growdata.Done(); }

    /// Null for a type that is not registered.
    xFactoryInst* CreateItem(u32 tid, void* userData = nullptr, VrzMemGrow* grow = nullptr);
    void DestroyItem(xFactoryInst* item);
    void DestroyAll();

private:
    const XGOFTypeInfo* findType(u32 tid) const;

    XGOFTypeInfo* infopool = nullptr;
    st_XORDEREDARRAY<XGOFTypeInfo> infolist;  ///< Sorted by type.
    xFactoryInst* products = nullptr;
    VrzMemGrow growdata;
};
