// The shop's two pages: packages, and tickets with the video bonuses and supplies.
#include "engine/widgets/scroll.h"
#include "game/core/ui/ui_manager.h"
#include "game/meta/daily/mail_box_manager.h"
#include "game/meta/shop/bonus_timer.h"
#include "game/meta/shop/cash_shop_manager.h"
#include "game/meta/shop/timed_pass.h"
#include "game/texts/translation_manager.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {
namespace {

using Shop = CashShopManager;

constexpr float kButtonWidth = 220;

// The picture is icons/good_<icon>; title and description are screen labels.
struct Good {
  // The operation is the name given to the button and the action is what the press runs. Nothing
  // ties the two together, so change them as a pair.
  const char* operation;
  Button::Action action;
  const char* icon;
  const char* title;
  const char* description;
};

// The parts of a finished row that callers still need: the card to add buttons to, the words to
// add lines to, and the control to hand to a manager.
struct GoodRow {
  Box card, words;
  // Empty as describe() returns it; gift() and forDiamonds() fill it in.
  Control control;

  // A further line below the description.
  Label& detail(std::string text = {}) const { return words.line(std::move(text), 28).colored(theme::gain); }
};

// Adds goods to one page, in the order of the calls. Each kind of good starts from describe() and
// differs in its button and in which widgets are handed to a manager. The object is needed only
// while the shop is built and can be copied freely, since it holds a reference to the kit and a
// Box.
class Shelf {
 public:
  Shelf(Kit& kit, Box rows) : kit_(kit), rows_(rows) {}

  Box rows() const { return rows_; }

  // The button is added after describe() has placed the picture and the words, which makes it the
  // third thing on the card. withAvatar() relies on that order.
  GoodRow gift(const Good& good) const {
    GoodRow row = describe(good);
    row.control = row.card.button(confirm(good.operation, kit_.text("shopTake"), good.action));
    row.control.button->width(kButtonWidth);
    return row;
  }

  // The price is only written on the button. Nothing here charges it, so the action has to agree
  // with the number passed in.
  GoodRow forDiamonds(const Good& good, int price) const {
    GoodRow row = describe(good);
    row.control = row.card.priceButton(good.operation, "icons/diamond", good.action);
    row.control.button->width(kButtonWidth);
    row.control.label->setNumber(price);
    return row;
  }

  // The button starts without words. Its label becomes the timer's secText and the video icon is
  // pinned over the same face, so the BonusTimer holds both and can change either.
  void forVideo(const Good& good, BonusTimer& bonus) const {
    const Control control = describe(good).card.button(plain(good.operation, {}, good.action));
    control.button->width(kButtonWidth);
    bonus.button = control.button;
    bonus.secText = control.label;
    bonus.adIcon = &Box(*control.button).icon("icons/video", 80).pin(at::centre, {0, -5}).object();
  }

  // Adds an empty line below the description for the remaining time and gives it to the pass with
  // the words that go with it. The button is returned because the shop keeps each pass's button in
  // a field of its own.
  Button* pass(const Good& good, TimedPass& pass, const std::string& timeWords) const {
    const GoodRow row = gift(good);
    pass.timeText = &row.detail();
    pass.timeWords = timeWords;
    return row.control.button;
  }

  // Like pass(), but the LimitBreak has a place for the button too, so nothing is left to return.
  void limitBreak(const Good& good, Shop::LimitBreak& limit) const {
    const GoodRow row = gift(good);
    limit.button = row.control.button;
    limit.text = &row.detail();
  }

  // Names the avatar that comes with a good, and returns the button that previews it.
  Object* withAvatar(const GoodRow& row, int avatar) const {
    // The lambda below captures this by copy, so it owns its string and does not depend on the
    // text table later. For avatar 2 the key is "costume2" and the picture "heroes/hero_2".
    const std::string& name = kit_.text("costume" + std::to_string(avatar));
    row.detail("+ " + name);
    const auto open = [avatar, name] {
      // The popup is opened first and the name written second, so this name replaces whatever
      // opening put there.
      UIManager::instance->AvatarScreenOpen(avatar);
      UIManager::instance->avatarName->setText(name);  // The table of names is blank in English.
    };
    const Control preview =
        row.card.iconButton(Kit::call("AvatarScreenOpen", avatar), "heroes/hero_" + std::to_string(avatar), open);
    // The card holds the picture at 0, the words at 1 and the take button at 2. The preview was
    // added last, at 3; moving it to 2 puts it between the words and the take button. The detail
    // line went into the words, so it does not shift the count.
    preview.button->object().setSiblingIndex(2);
    return &preview.button->object();
  }

 private:
  // Makes the part that all goods share and leaves the control empty for the caller. The card
  // joins the page at once, so the order of calls is the order on the page.
  GoodRow describe(const Good& good) const {
    const Box card = rows_.card();
    card.iconWell(std::string("icons/good_") + good.icon);
    const Box words = card.column(2);
    words.line(kit_.text(good.title));
    words.note(kit_.text(good.description)).fontSize(28).textAt(at::left);
    return {card, words, {}};
  }

  // Held by reference, so the kit must outlive the shelf.
  Kit& kit_;
  Box rows_;
};

// Goods appear in the order written here. The buttons that a manager has to change later are
// stored in its fields; the rest are simply left on the page.
void fillPackages(const Shelf& page, Shop& shop) {
  const GoodRow starter =
      page.gift({"OneChance", calls(&Shop::OneChance), "starter", "shopStarterName", "oneChanceScript"});
  shop.oneChanceButton = starter.control.button;
  shop.avatar01Button = page.withAvatar(starter, 2);
  shop.bundleButton = page.gift({"RewardBundlePackage", calls(&Shop::RewardBundlePackage), "bundle", "shopBundleName",
                                 "shopBundleScript"})
                          .control.button;
  // This button belongs to the MailBoxManager, whose instance must therefore exist before the shop
  // is built.
  MailBoxManager::instance->startButton = page.gift({"Start30DayReward", calls(&MailBoxManager::Start30DayReward),
                                                     "welcome_back", "shopMailName", "shopMailScript"})
                                              .control.button;

  // The returned row is dropped, so no manager gets a handle to this button from here. The same
  // holds for Dia15000 below.
  page.gift({"Dia100", calls(&Shop::Dia100), "diamonds_0", "dia100Name", "shopDia100Script"});
  // The field numbers run one behind the avatars: avatar01Button previews avatar 2, this one
  // avatar 3, and avatar03Button avatar 4.
  shop.avatar02Button = page.withAvatar(
      page.gift({"Dia1000", calls(&Shop::Dia1000), "diamonds_1", "dia1000Name", "shopDia1000Script"}), 3);
  shop.avatar03Button = page.withAvatar(
      page.gift({"Dia4000", calls(&Shop::Dia4000), "diamonds_2", "dia4000Name", "shopDia4000Script"}), 4);
  page.gift({"Dia15000", calls(&Shop::Dia15000), "diamonds_3", "dia10000Name", "shopDia15000Script"});

  page.limitBreak({"SummonLevelLimitBreak", calls(&Shop::SummonLevelLimitBreak), "level_cap", "limitBreakTitle",
                   "limitBreakScript"},
                  shop.summonLevelLimitBreak);
  page.limitBreak(
      {"SkillSlotLimitBreak", calls(&Shop::SkillSlotLimitBreak), "skill_slot", "skillSlotTitle", "skillSlotScript"},
      shop.skillSlotLimitBreak);

  // It waits below the last good, for whoever scrolls that far.
  const Box corner = page.rows().row().justify(1);
  const Control chest = corner.iconButton("EventBox01", "icons/good_chest", calls(&Shop::EventBox01));
  // Takes away the button's own backing, so that the chest's picture stands alone.
  chest.button->sprite = nullptr;
  // The whole row is handed over, not just the button, so switching evBox01 off removes the row as
  // well.
  shop.evBox01 = corner.object();
}

// Each timer is dereferenced here and given its widgets by forVideo(), so the shop's five
// BonusTimer pointers must be set before this runs.
void fillBonuses(const Shelf& page, Shop& shop) {
  page.forVideo({"SummonBonusAD", calls(&Shop::SummonBonusAD), "tier_bonus", "summonBonusName", "summonBonusScript"},
                *shop.summonBonus);
  page.forVideo({"MeatBonusAD", calls(&Shop::MeatBonusAD), "meat", "meatADName", "meatADScript"}, *shop.meatBonus);
  page.forVideo({"MithrilBonusAD", calls(&Shop::MithrilBonusAD), "mithril", "mithrilADName", "mithrilADScript"},
                *shop.mithrilBonus);
  page.forVideo(
      {"TimeAttBonusAD", calls(&Shop::TimeAttBonusAD), "ticket_time", "timeAttTicketADName", "timeAttTicketADScript"},
      *shop.timeAttBonus);
  page.forVideo(
      {"BossAttBonusAD", calls(&Shop::BossAttBonusAD), "ticket_boss", "bossTicketADName", "bossTicketADScript"},
      *shop.bossAttBonus);
}

void fillSupplies(const Shelf& page, Shop& shop) {
  const GoodRow gold = page.forDiamonds(
      {"AddGoldBonus", calls(&Shop::AddGoldBonus), "gold", "addGoldName", "addGoldScript"}, Shop::kGoldPackPrice);
  // Gold gets an extra row for the amount. It stays blank until something writes to
  // addGoldCostText.
  const Box amount = gold.words.row(8);
  amount.icon("icons/gold", 36);
  shop.addGoldCostText = &amount.line({}, 28).colored(theme::heading);
  // These three share one price and need no handle kept, so a loop is enough. Gold stands apart
  // because it has its own price and the extra row.
  for (const Good& good : {
           Good{"AddMeat", calls(&Shop::AddMeat), "meat", "addMeatName", "addMeatScript"},
           Good{"AddTimeAttTicket", calls(&Shop::AddTimeAttTicket), "ticket_time", "addTimeAttTicketName",
                "addTimeAttTicketScript"},
           Good{"AddBossArenaTicket", calls(&Shop::AddBossArenaTicket), "ticket_boss", "addBossTicketName",
                "addBossTicketScript"},
       }) {
    page.forDiamonds(good, Shop::kSupplyPrice);
  }
}

// The first good is a plain gift with one more line; the other three are passes with a time line.
// The three TimedPass pointers must be set by now.
void fillPasses(const Shelf& page, Shop& shop) {
  const GoodRow forGood = page.gift({"AutoPlayTicketButton", calls(&Shop::AutoPlayTicketButton), "ad_removal",
                                     "autoPlayTicketTitle", "autoPlayTicketScript"});
  // The text is fetched once, while the row is built, and is not looked up again when the shop
  // opens.
  forGood.detail("+ " + texts().label("autoPlayTicketBonus"));
  shop.autoPlayButton = forGood.control.button;
  shop.onedayButton = page.pass(
      {"OnedayTicketButton", calls(&Shop::OnedayTicketButton), "ad_removal_day", "shopOnedayName", "shopOnedayScript"},
      *shop.onedayTicket, texts().label("shopHoursLeft"));
  shop.reward3xButton = page.pass({"Reward3xTicketButton", calls(&Shop::Reward3xTicketButton), "reward_x3",
                                   "reward3xTicketTitle", "reward3xTicketScript"},
                                  *shop.reward3xTicket, texts().reward3xTicketTime);
  shop.fast2xButton = page.pass({"FastLevelupTicketButton", calls(&Shop::FastLevelupTicketButton), "fast_growth",
                                 "fastGrowTicketTitle", "fastGrowTicketScript"},
                                *shop.fastLevelupTicket, texts().fastGrowTicketTime);
}

// The page's button lies over the mark of the open page, and is hidden while that is open.
Shelf addPage(Kit& kit, Box header, const char* title) {
  Shop& shop = *Shop::instance;
  // The number of pages so far is this page's index: 0 for the first call, 1 for the second. The
  // press passes it to OpenItemUI, and it is also the page's position in both lists below.
  const int index = int(shop.scroll.size());
  const Box mark = header.surface("ui/rounded", theme::bar).size(270, kSmallestTouch);
  mark.surface("ui/frame", theme::trim).fill();
  mark.label(kit.text(title)).colored(theme::heading);
  // Made after the frame and the title, so it lies over them.
  Button& button = mark.touchArea(Kit::call("OpenItemUI", index), [&shop, index] { shop.OpenItemUI(index); });
  button.setSprite("ui/rounded");
  button.color = theme::bar;
  // The button covers the mark's title, so it needs its own copy, in the quiet colour. Hiding the
  // button uncovers the framed one in the heading colour.
  Box(button).label(kit.text(title)).colored(theme::quiet);
  const Box rows = shop.scrollRect->column(12);
  // The two lists must grow together, or an index would pair one page's button with another page's
  // rows.
  shop.buttons.push_back(&button.object());
  shop.scroll.push_back(rows.object());
  return {kit, rows};
}

}  // namespace

void buildShopTab(Kit& kit) {
  Shop& shop = *Shop::instance;
  const Panel tab = kit.tab("CashShopScreen");
  const Box header = tab.header(kit.text("shopTitle"));
  // Must come before the first addPage(), which puts the page's column into this scroll area. Both
  // pages share it.
  shop.scrollRect = &tab.widget().add<Scroll>("List");
  shop.scrollRect->fill();

  // Pages are numbered in the order they are added, so packages are page 0 and tickets page 1.
  fillPackages(addPage(kit, header, "shopPackages"), shop);
  const Shelf tickets = addPage(kit, header, "shopTickets");
  fillBonuses(tickets, shop);
  fillSupplies(tickets, shop);
  fillPasses(tickets, shop);

  // This icon sits in the right-hand dock, outside the shop, so it can be seen while the shop is
  // closed. It starts hidden.
  shop.summonBonus->runningIcon = Box(kit.docks.right.icon("icons/good_tier_bonus", 90)).hidden().object();
  UIManager::instance->Screen[kCashShopTab] = tab.closesAll().screen();
}

}  // namespace vigil
