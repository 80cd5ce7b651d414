/*
 * Counts finished runs towards a review prompt and opens the outward links. The saved reviewCount
 * is both counter and switch: low values count runs, and 100 or more means never ask again.
 * onStart loads it before it is used. Links leave through openLink, which ignores an empty
 * address.
 */
#include <fmt/format.h>

#include "game/core/save/realtime_database.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"
#include "platform/device.h"

namespace vigil {
namespace {

constexpr char kReviewKey[] = "ReviewCount";
constexpr int kRunsBetweenPrompts = 25;
constexpr int kNeverAskAgain = 100;

constexpr char kMailSubject[] = "버그 리포트 / 기타 문의사항";
constexpr char kMailBody[] =
    "이 곳에 내용을 작성해주세요.\n\n\n\n________Device Model : {}\n\nUser ID : {}\n\nDevice OS : {}\n\n________";

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

void UIManager::loadReviewCount() {
  reviewCount = std::max(WriteJson::instance->GetInt(kReviewKey), 0);
  if (reviewCount >= kNeverAskAgain) reviewButtonScreen->setActive(false);
}

void UIManager::ReviewOpenCount() {
  if (reviewCount >= kNeverAskAgain) return;
  // Counting from 0, the 25th run gives 25 and does not ask; the 26th does, and the count starts
  // over. Without a store page it starts over silently.
  if (++reviewCount > kRunsBetweenPrompts) {
    reviewCount = 0;
    if (!device().settings.storePage.empty()) ReviewStoreScreenOpen();
  }
  WriteJson::instance->SetInt(kReviewKey, reviewCount);
}

void UIManager::ReviewGo() {
  if (!iosVer) openLink(device().settings.storePage);
  reviewButtonScreen->setActive(false);
  // Set even where the link is switched off, so pressing the button ends the prompts either way.
  reviewCount = kNeverAskAgain;
  WriteJson::instance->SetInt(kReviewKey, reviewCount);
}

void UIManager::FBGo() { openLink(device().settings.socialPage); }

void UIManager::CindermawGo() {
  if (!iosVer) openLink(device().settings.cindermawPage);
}

void UIManager::OnClickMailEvent() {
  const DeviceFacts& facts = device().facts;
  // The arguments must follow the order of the placeholders in kMailBody. The body is escaped only
  // after it is filled, so that the inserted values are escaped too.
  const std::string body = fmt::format(kMailBody, facts.model, RealtimeDatabase::instance->id, facts.operatingSystem);
  openLink(fmt::format("mailto:{}?subject={}&body={}", device().settings.supportMail, EscapeURL(kMailSubject),
                       EscapeURL(body)));
}

std::string UIManager::EscapeURL(std::string_view url) {
  std::string escaped;
  // Works on bytes, so one Korean letter becomes three escapes: "버" gives %EB%B2%84. Without the
  // cast a negative char would print a minus sign.
  for (const char c : url) escaped += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
  return escaped;
}

void UIManager::openLink(const std::string& address) {
  if (!address.empty()) device().system.openUrl(address);
}

}  // namespace vigil
