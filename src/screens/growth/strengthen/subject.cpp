/*
 * Holds the two fixed descriptions, of a general and of equipment, from which the strengthening
 * screen takes its pictures, words and materials. `subjectOf` picks one by the id and returns a
 * reference to a constant, so callers may keep it.
 */
#include "screens/growth/strengthen/subject.h"

#include "core/state/growth.h"
#include "core/state/shared.h"

namespace screens::growth {
namespace {

constexpr int32_t kIdsOfAKind = 10'000'000;

// The stocks are pointers to the counters in the state, so a reader gets the present number and
// not a copy from start-up.
constexpr Subject kGeneral{
    .equipment = false,
    .title = "Title/tishengjiangling.png",
    .type_buttons = "Button/renwutisheng.png",
    .bar_y = 277,
    .loyalty_marker = "Button/jiazhong.png",
    .loyalty_word = "忠诚",
    .tempering = "2",
    .tempering_at = {305, 490},
    .stone_word = "星魂",
    .stones = &state::xhs_num,
    .experience_items = {{{"小历练魄", "xlld.png", &state::xlld_num},
                          {"大历练魄", "dlld.png", &state::dlld_num}}},
    .loyalty_items = {{{"绸缎", "cd.png", &state::cd_num},
                       {"玉石", "ys.png", &state::ys_num},
                       {"琥珀", "hp.png", &state::hp_num},
                       {"金条", "jt.png", &state::jt_num}}},
};

constexpr Subject kEquipment{
    .equipment = true,
    .title = "Title/tishengzhuangbei.png",
    .type_buttons = "Button/zhuangbeitisheng.png",
    .bar_y = 275,
    .loyalty_marker = "Button/peiyang.png",
    .loyalty_word = "灵性",
    .tempering = "3",
    .tempering_at = {305, 535},
    .stone_word = "魔灵",
    .stones = &state::mls_num,
    .experience_items = {{{"小养成魄", "xjps.png", &state::xjps_num},
                          {"大养成魄", "djps.png", &state::djps_num}}},
    .loyalty_items = {{{"风灵石", "fls.png", &state::fls_num},
                       {"雨灵石", "yls.png", &state::yls_num},
                       {"雷灵石", "lls.png", &state::lls_num},
                       {"天灵石", "jtls.png", &state::jtls_num}}},
};

}  // namespace

// The whole division yields the kind: 12,345,678 gives 1 and is equipment, while 9,999,999 gives 0
// and 20,000,000 gives 2, both taken for a general.
const Subject& subjectOf(int32_t id) { return id / kIdsOfAKind == 1 ? kEquipment : kGeneral; }

}  // namespace screens::growth
