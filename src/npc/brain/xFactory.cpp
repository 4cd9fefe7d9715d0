/*
 * Maps type codes to creator and destroyer functions and keeps track of the items made. Registered
 * rows are copied into a fixed pool and found through a list sorted by code. Each item joins a
 * doubly linked list and carries its code, by which its destroyer is looked up when it goes.
 */
#include "npc/brain/xFactory.h"

#include <compare>

namespace {

// Codes compare as signed numbers, so one with the top bit set sorts before 0. Insertion and
// lookup must share this order, or registered types would not be found.
std::strong_ordering compareWithType(u32 tid, const XGOFTypeInfo* row) {
    return static_cast<s32>(tid) <=> static_cast<s32>(row->tid);
}

std::strong_ordering compareTypes(const XGOFTypeInfo* a, const XGOFTypeInfo* b) {
    return compareWithType(a->tid, b);
}

}  // namespace

xFactory::xFactory(s32 typeCapacity) : infopool(xMemNewArray<XGOFTypeInfo>(typeCapacity)) {
    XOrdInit(&infolist, typeCapacity, false);
}

xFactory::~xFactory() {
    XOrdDone(&infolist, false);
}

Registration xFactory::RegItemType(std::span<const XGOFTypeInfo> rows) {
    Registration result = Registration::Unusable;
    // A code of 0 ends the table early. Rows before a failing one stay registered, and a table
    // without any row gives Unusable.
    for (const XGOFTypeInfo& row : rows) {
        if (row.tid == 0) {
            break;
        }
        if (!row.creator || !row.destroyer) {
            return Registration::Unusable;
        }
        if (infolist.cnt >= infolist.max) {
            return Registration::PoolFull;
        }
        if (findType(row.tid)) {
            return Registration::Duplicate;
        }
        infopool[infolist.cnt] = row;
        XOrdInsert(&infolist, &infopool[infolist.cnt], compareTypes);
        result = Registration::Done;
    }
    return result;
}

Registration xFactory::RegItemType(u32 tid, XGOFTypeInfo::Creator creator,
                                   XGOFTypeInfo::Destroyer destroyer) {
    const XGOFTypeInfo rows[] = {{tid, creator, destroyer}};
    return RegItemType(rows);
}

VrzMemGrow* xFactory::GrowDataEnable(xBase* user, bool resume) {
    if (resume) {
        growdata.Resume();
    } else {
        growdata.Init(user);
    }
    return &growdata;
}

xFactoryInst* xFactory::CreateItem(u32 tid, void* userData, VrzMemGrow* grow) {
    const XGOFTypeInfo* type = findType(tid);
    // The caller's allocator wins; the factory's own steps in only when none is given and it is
    // enabled.
    if (!grow && growdata.IsEnabled()) {
        grow = &growdata;
    }
    xFactoryInst* item = type ? type->creator(tid, grow, userData) : nullptr;
    if (!item) {
        return nullptr;
    }

    item->itemType = tid;
    item->prevprod = nullptr;
    item->nextprod = products;
    if (products) {
        products->prevprod = item;
    }
    products = item;
    return item;
}

void xFactory::DestroyItem(xFactoryInst* item) {
    if (!item) {
        return;
    }
    // The head moves on to the next item, which is also what lets the loop in DestroyAll come to
    // an end.
    if (item == products) {
        products = item->nextprod;
    }
    if (item->prevprod) {
        item->prevprod->nextprod = item->nextprod;
    }
    if (item->nextprod) {
        item->nextprod->prevprod = item->prevprod;
    }
    item->nextprod = item->prevprod = nullptr;
    // Comes last, as the item must not be touched once its destroyer has run.
    findType(item->itemType)->destroyer(item);
}

void xFactory::DestroyAll() {
    while (products) {
        DestroyItem(products);
    }
}

const XGOFTypeInfo* xFactory::findType(u32 tid) const {
    const s32 index = XOrdLookup(&infolist, tid, compareWithType);
    return index < 0 ? nullptr : infolist[index];
}

xFactoryInst* createFromClasses(std::span<const FactoryClass> classes, u32 tid, VrzMemGrow* grow) {
    // The first row with the code decides, and a null from its `make` is returned as it is.
    for (const FactoryClass& row : classes) {
        if (row.tid == tid) {
            return row.make(tid, grow);
        }
    }
    return nullptr;
}
