/*
 * Holds the fixed names and pictures of the lairs, which the overview, the step list and the
 * skirmish look up by lair number.
 */
#include "screens/conquest/bandits/lairs.h"

namespace screens::conquest {

// The position is the lair number that also indexes band_status, openlv and kLairRefreshDays and
// numbers the jiaoni pictures, so entries must not be reordered alone. Within an entry the names
// follow the step numbers, with the chief's battle last.
const std::array<Lair, core::kLairs> kLairTable{{
    {"heishipo",
     "黑石坡",
     "裴元绍",
     "Handbook/Small/peiyuanshao.png",
     "Handbook/Big/peiyuanshao.png",
     {"打探坡前贼情", "驱散拦路喽啰", "夺回被劫马匹", "拔除山腰哨卡", "攻破黑石寨门", "决战匪首裴元绍"}},
    {"qingzhougang",
     "青州岗",
     "管亥",
     "Handbook/Small/guanhai.png",
     "Handbook/Big/guanhai.png",
     {"安抚岗下流民", "护送北海粮车", "击退围城贼众", "截断贼军水源", "强攻岗顶大营", "决战匪首管亥"}},
    {"bowangpo",
     "博望坡",
     "刘辟",
     "Handbook/Small/liupi.png",
     "Handbook/Big/liupi.png",
     {"勘察坡道地势", "清剿林中伏兵", "诱敌深入窄道", "火烧贼军辎重", "合围博望贼营", "决战匪首刘辟"}},
    {"wulinggang",
     "武陵岗",
     "龚都",
     "Handbook/Small/gongdu.png",
     "Handbook/Big/gongdu.png",
     {"寻访山中向导", "抢修溪谷栈道", "扫荡沿江水寨", "夜袭贼军粮洞", "攀崖奇袭主寨", "决战匪首龚都"}},
    {"nanyanggang",
     "南阳岗",
     "张曼成",
     "Handbook/Small/zhangmancheng.png",
     "Handbook/Big/zhangmancheng.png",
     {"收复宛城村落", "搜捕城中内应", "击溃贼军先锋", "捣毁妖道法坛", "堆土山攻内城", "决战匪首张曼成"}},
    {"huangjinzhai",
     "黄巾寨",
     "程远志",
     "Handbook/Small/chengyuanzhi.png",
     "Handbook/Big/chengyuanzhi.png",
     {"招募涿郡义勇", "冲破外围鹿角", "大战大兴山下", "力克黄巾力士", "直捣中军大帐", "决战匪首程远志"}},
}};

}  // namespace screens::conquest
