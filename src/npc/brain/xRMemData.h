#pragma once

/// Where factory-made objects get their memory. None of it is ever freed by itself: it goes with
/// the heap level, which for goals and NPCs is the scene's.

#include "platform/base/Flags.h"
#include "platform/base/types.h"

#include <cstddef>

struct xBase;

enum class GrowFlag : u32 { Enabled = 0x1, Resumed = 0x2 };

/// A run of objects that extend one heap block, and so lie side by side without block headers.
struct VrzMemGrow {
    Flags<GrowFlag> flg_grow;
    s32 amt = 0;          ///< The size of the run's first block.
    void* ptr = nullptr;  ///< That block; null while no run is open.
    xBase* user = nullptr;
    s32 amt_last = 0;  ///< These three are the run that was closed last.
    void* ptr_last = nullptr;
    xBase* user_last = nullptr;

    /// Opens a run, unless one is open.
    void Init(xBase* owner);
    /// Reopens the run that was closed last, whoever had opened it.
    void Resume();
    void Done();
    bool IsEnabled() const { return flg_grow.has(GrowFlag::Enabled); }
};

struct VrzMemData {
    /// `tag` names the caller. The object joins the run of `grow` if that is given and open.
    static void* operator new(std::size_t size, u32 tag, VrzMemGrow* grow) noexcept;
    static void operator delete(void*) {}
};
