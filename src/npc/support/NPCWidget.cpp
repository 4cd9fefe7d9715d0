/*
 * Lets one NPC at a time show and hide an interface object by sending events to it.
 * NPCWidget_Startup has to hash the names before NPCWidget_ScenePostInit looks the objects up and
 * frees the locks; after that NPCWidget_Find hands out the shared records.
 */
#include "npc/support/NPCWidget.h"

#include "foundation/text/xStrHash.h"
#include "ui/menus/zMenuNames.h"
#include "world/entity/xEnt.h"
#include "world/events/zEvent.h"
#include "world/scene/zScene.h"

namespace {

constexpr int widgetCount = static_cast<int>(en_NPC_UI_WIDGETS::Count);
constexpr const char* widgetNames[widgetCount] = {menuName::talkPrompt};

u32 g_hash_uiwidgets[widgetCount];
NPCWidget g_npc_widgets[widgetCount];

}  // namespace

void NPCWidget::Init(en_NPC_UI_WIDGETS which) {
    idx_widget = which;
    base_widget = zSceneFindObject(g_hash_uiwidgets[static_cast<int>(idx_widget)]);
    npc_locker = nullptr;
}

// The type is checked before the cast. An object of another type counts as hidden, so On sends it
// the events again on each call.
bool NPCWidget::IsVisible() const {
    return base_widget && base_widget->baseType == BaseType::UIFont &&
           xEntIsVisible(static_cast<const xEnt*>(base_widget));
}

bool NPCWidget::Lock(const zNPCCommon* npc) {
    if (IsLocked() && npc_locker != npc) {
        return false;
    }
    npc_locker = npc;
    return true;
}

// Locks are not counted: one Unlock frees the widget however often its holder locked it, and
// freeing a free one succeeds.
bool NPCWidget::Unlock(const zNPCCommon* npc) {
    if (IsLocked() && npc_locker != npc) {
        return false;
    }
    npc_locker = nullptr;
    return true;
}

bool NPCWidget::On(const zNPCCommon* npc, bool force) {
    if (!force && !Lock(npc)) {
        return false;
    }
    if (base_widget && !IsVisible()) {
        zEntEvent(base_widget, Event::UIFocusOnSelect);
        zEntEvent(base_widget, Event::Visible);
    }
    return true;
}

bool NPCWidget::Off(const zNPCCommon* npc, bool force) {
    if (!force && !NPCIsTheLocker(npc)) {
        return false;
    }
    // Unlock refuses if another NPC holds the lock, so a forced Off hides the widget but leaves
    // that lock in place.
    if (npc) {
        Unlock(npc);
    }
    if (base_widget) {
        zEntEvent(base_widget, Event::Invisible);
        zEntEvent(base_widget, Event::UIFocusOffUnselect);
    }
    return true;
}

void NPCWidget_Startup() {
    for (int index = 0; index < widgetCount; ++index) {
        g_hash_uiwidgets[index] = xStrHash(widgetNames[index]);
    }
}

void NPCWidget_ScenePostInit() {
    for (int index = 0; index < widgetCount; ++index) {
        g_npc_widgets[index].Init(en_NPC_UI_WIDGETS{index});
    }
}

NPCWidget* NPCWidget_Find(en_NPC_UI_WIDGETS which) {
    return &g_npc_widgets[static_cast<int>(which)];
}
