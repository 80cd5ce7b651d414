/*
 * Connects small controls to the panel, manager or device call that they trigger.
 */
#include "game/core/ui/small_widgets.h"

#include "game/core/ui/ui_manager.h"
#include "game/stages/modes/defence_manager.h"
#include "platform/device.h"

namespace vigil {

void Close::CloseParentScreen() { thisScreen->setActive(false); }

// The test includes the parents, so a panel that is switched on under a hidden parent counts as
// closed and is set active.
void Close::OpenParentScreen() { thisScreen->setActive(!thisScreen->activeInHierarchy()); }

void ButtonSet::onStart() { UIManager::instance->dfStartButton = &object(); }

void ButtonSet::DFButtonSet() {
  DefenceManager::instance->EnterDFMenu();
  UIManager::instance->dfStartButton = &object();
}

void ClipboardExtension::CopyToClipboard(Device& device, const std::string& str) { device.system.copyToClipboard(str); }

}  // namespace vigil
