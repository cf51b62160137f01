/*
 * Fills an empty database with demo data and draws the pictures that its rows point to. seed runs
 * the steps in order of dependence inside one transaction: rates, hotels, room stock, members,
 * content, gifts; drawImages then reads the rows back and paints one file per path. The functions
 * that take a Database argument can also work on data that already exists. Dates are counted from
 * the given day, and the varying values are derived from ids and dates, so stock, prices and
 * pictures come out alike for the same input.
 */
#include "Seeder.h"

#include "Database.h"
#include "Passwords.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace {

// One hotel as a row of constants. The tables fill it by position, so a new field belongs at the
// end or into every row. allowAnonymous ends up as 1 or 0 in the hotels table.
struct DemoHotel
{
    // Has to be a number in text form, because seedHotels computes the room type ids from it:
    // hotel 1201 gets 12011 to 12014.
    const char *id;
    const char *name;
    const char *brand;
    const char *cityCode;
    const char *cityName;
    const char *address;
    double lat;
    double lng;
    const char *phone;
    const char *zip;
    int star;
    bool allowAnonymous;
    const char *traffic;
    const char *brief;
};

// The id of a news row, which is its place in the news list of seedContent, counted from 1.
// Inserting an entry above the sixteenth moves the missing picture to another article.
constexpr int kNewsWithoutLogo = 16;

// The order matters here. A row's index becomes the hotel's sort_order, seedContent takes the
// first twelve by that order and picks the ones with many reviews by index, and drawImages gives
// six photos to orders below 12.
const DemoHotel kHotels[] = {
    {"1201", "澜庭酒店(上海静安寺店)", "澜庭", "310100", "上海市", "上海市静安区南京西路1600号", 31.2235, 121.4462,
     "021-6288-0188", "200040", 4, true,
     "地铁2号线、7号线静安寺站3号口出，步行约5分钟；距虹桥火车站约18公里，打车约35分钟；距浦东国际机场约50公里。",
     "坐落于静安寺商圈核心，步行可达久光百货与静安公园，闹中取静，适合商务与休闲出行。"},
    {"1202", "澜庭精选(上海外滩店)", "澜庭精选", "310100", "上海市", "上海市黄浦区中山东二路88号", 31.2365, 121.4905,
     "021-6333-8899", "200002", 5, true,
     "地铁2号线、10号线南京东路站2号口出，步行约10分钟；沿外滩观光隧道可达陆家嘴。",
     "临江而立，半数客房可眺望黄浦江与陆家嘴天际线，顶层露台酒吧夜景迷人。"},
    {"1203", "栖澜酒店(上海虹桥枢纽店)", "栖澜", "310100", "上海市", "上海市闵行区申长路688号", 31.1942, 121.3203,
     "021-5422-6600", "201107", 3, false,
     "地铁2号线、10号线、17号线虹桥火车站站步行约8分钟；虹桥机场2号航站楼步行约12分钟。",
     "紧邻虹桥交通枢纽，转机转车便捷，提供24小时前台与早餐外带服务。"},
    {"1204", "澜庭酒店(北京王府井店)", "澜庭", "110100", "北京市", "北京市东城区王府井大街201号", 39.9142, 116.4107,
     "010-6522-8800", "100006", 4, true,
     "地铁1号线王府井站A口出，步行约6分钟；距北京站约3公里；距首都国际机场约28公里。",
     "位于王府井步行街北口，步行可达故宫东华门与北京坊，胡同文化与现代商业交汇。"},
    {"1205", "栖澜酒店(北京望京店)", "栖澜", "110100", "北京市", "北京市朝阳区阜通东大街6号", 39.9966, 116.4750,
     "010-8472-3300", "100102", 3, true,
     "地铁14号线阜通站B口出，步行约3分钟；距首都国际机场约20公里，机场大巴望京线可达。",
     "望京SOHO商圈，周边写字楼与餐饮云集，轻松高效的商务之选。"},
    {"1206", "澜庭精选(杭州西湖店)", "澜庭精选", "330100", "杭州市", "杭州市上城区南山路188号", 30.2467, 120.1620,
     "0571-8706-6688", "310002", 5, true,
     "地铁1号线龙翔桥站出，步行约15分钟；距杭州东站约9公里；距萧山国际机场约27公里。",
     "与西湖一路之隔，推窗即见柳浪闻莺，园林式庭院与茶室尽显江南韵味。"},
    {"1207", "栖澜酒店(杭州东站店)", "栖澜", "330100", "杭州市", "杭州市上城区天城路68号", 30.2909, 120.2130,
     "0571-8688-2200", "310004", 3, true,
     "杭州东站西广场出站步行约5分钟；地铁1号线、4号线火车东站站C口出。",
     "高铁站旁的舒适落脚点，客房隔音良好，提供免费洗衣房与行李寄存。"},
    {"1208", "澜庭精选(苏州平江路店)", "澜庭精选", "320500", "苏州市", "苏州市姑苏区干将东路588号", 31.3140, 120.6310,
     "0512-6751-9988", "215005", 5, true,
     "地铁1号线相门站2号口出，步行约8分钟；距苏州站约4公里；距苏州北站约15公里。",
     "粉墙黛瓦间的精品酒店，步行即达平江历史街区，可预约评弹与苏式茶点。"},
    {"1209", "澜庭酒店(苏州金鸡湖店)", "澜庭", "320500", "苏州市", "苏州工业园区星港街99号", 31.3160, 120.6740,
     "0512-6288-7766", "215021", 4, false,
     "地铁1号线东方之门站5号口出，步行约6分钟；距苏州园区站约7公里。",
     "毗邻金鸡湖与东方之门，湖景客房宽敞明亮，适合会展与家庭出行。"},
    {"1210", "澜庭酒店(南京新街口店)", "澜庭", "320100", "南京市", "南京市秦淮区中山南路49号", 32.0390, 118.7840,
     "025-8470-5566", "210005", 4, true,
     "地铁1号线、2号线新街口站3号口出，步行约4分钟；距南京南站约10公里。",
     "雄踞新街口商圈，步行可达德基广场与总统府，购物与人文游览两相宜。"},
    {"1211", "澜庭酒店(广州天河店)", "澜庭", "440100", "广州市", "广州市天河区天河路383号", 23.1370, 113.3270,
     "020-3826-9900", "510620", 4, true,
     "地铁1号线、3号线体育西路站B口出，步行约5分钟；距广州东站约3公里；距白云国际机场约35公里。",
     "天河城商圈中心，周边商场与美食林立，健身中心与泳池全天开放。"},
    {"1212", "栖澜酒店(成都春熙路店)", "栖澜", "510100", "成都市", "成都市锦江区红星路三段99号", 30.6570, 104.0810,
     "028-8666-3388", "610021", 3, true,
     "地铁2号线、3号线春熙路站C口出，步行约3分钟；距成都东站约9公里；距双流国际机场约18公里。",
     "春熙路与太古里一步之遥，客房融入川西元素，推荐夜游九眼桥与品尝街边小吃。"},
};

// The tree's other demo chains (the app's chains/<name>/), each a group of its own
// with a brand, a colour, a publisher for its news and the mail domain of its
// hotels (the one its configuration's e-mail address has).
struct ChainLook
{
    const char *groupId;
    const char *brand;
    // Stored as the publisher of the chain's news rows, while brand is what brandColor and the
    // room pictures go by.
    const char *publisher;
    // Written as 0xRRGGBB without an alpha byte; QColor built from it ignores alpha and is opaque.
    QRgb color;
    const char *mailDomain;
};

// Each group used in kChainHotels should have its row here. For chainNews it is a must, because
// seedContent reads the publisher straight from the result of lookOf.
const ChainLook kChains[] = {
    {"710", "松石", "松石酒店", 0x2F4F3A, "songshi-hotels.example"},
    {"720", "青柏", "青柏酒店", 0x1E5A4C, "qingbai-hotels.example"},
    {"730", "云禾", "云禾酒店集团", 0xA0302F, "yunhe-hotels.example"},
    {"740", "海棠湾", "海棠湾度假酒店", 0x0E6E8C, "haitang-resort.example"},
    {"750", "多思达", "多思达酒店", 0x0F4C5C, "dostra-hotels.example"},
    {"760", "凯沃", "凯沃酒店集团", 0xE8710A, "kalvo-hotels.example"},
    {"770", "诺维克", "诺维克酒店", 0x1F2A40, "nolvek-hotels.example"},
    {"780", "途悠9", "途悠9酒店", 0xD7263D, "tovu9-hotels.example"},
    {"790", "美林", "美林酒店", 0x1F6F5C, "merrin-hotels.example"},
    {"800", "芬华", "芬华酒店", 0xC0583A, "fenwa-hotels.example"},
    {"810", "缇斯克", "缇斯克酒店", 0x283593, "tiskel-hotels.example"},
    {"820", "泽尔", "泽尔酒店", 0x8A7030, "zel-hotels.example"},
};

// A hotel together with its group. The main chain's hotels need no such pair, since seedHotels
// gives them the seeder's own groupId.
struct ChainHotel
{
    const char *groupId;
    DemoHotel hotel;
};

// Hotel ids are the group's and a digit, clear of the generated load-test branches
// (1312 to 6299).
const ChainHotel kChainHotels[] = {
    {"710", {"7101", "松石酒店(南京夫子庙店)", "松石", "320100", "南京市", "南京市秦淮区贡院街88号", 32.0205, 118.7887,
             "025-5222-7101", "210001", 4, true, "地铁3号线夫子庙站2号口出，步行约6分钟；距南京南站约8公里。",
             "毗邻夫子庙与秦淮河，推窗可见灯影桨声，夜游秦淮步行即达。"}},
    {"710", {"7102", "松石酒店(南京河西店)", "松石", "320100", "南京市", "南京市建邺区江东中路215号", 32.0050, 118.7240,
             "025-8668-7102", "210019", 3, true, "地铁2号线元通站4号口出，步行约5分钟；距南京国际博览中心约2公里。",
             "河西新城商务区，会展出行便利，客房安静宽敞。"}},
    {"720", {"7201", "青柏酒店(武汉江汉路店)", "青柏", "420100", "武汉市", "武汉市江汉区江汉路118号", 30.5810, 114.2870,
             "027-8277-7201", "430021", 4, true, "地铁2号线、6号线江汉路站C口出，步行约3分钟；距汉口站约7公里。",
             "江汉路步行街旁，步行可达江滩，百年老街与长江夜景尽收眼底。"}},
    {"720", {"7202", "青柏酒店(武汉光谷店)", "青柏", "420100", "武汉市", "武汉市洪山区珞喻路766号", 30.5060, 114.4000,
             "027-8778-7202", "430074", 3, true, "地铁2号线光谷广场站D口出，步行约4分钟。",
             "光谷广场商圈，周边高校与科技园区云集，适合商务与学术出行。"}},
    {"730", {"7301", "云禾酒店(西安钟楼店)", "云禾", "610100", "西安市", "西安市碑林区东大街22号", 34.2600, 108.9480,
             "029-8721-7301", "710001", 4, true, "地铁2号线、6号线钟楼站B口出，步行约2分钟；距西安站约4公里。",
             "钟楼脚下，步行可达回民街与鼓楼，古城文化触手可及。"}},
    {"730", {"7302", "云禾酒店(西安大雁塔店)", "云禾", "610100", "西安市", "西安市雁塔区雁塔南路99号", 34.2180, 108.9640,
             "029-8552-7302", "710061", 4, true, "地铁3号线、4号线大雁塔站A口出，步行约8分钟。",
             "大雁塔北广场旁，夜赏音乐喷泉，大唐不夜城步行可达。"}},
    {"740", {"7401", "海棠湾度假酒店", "海棠湾", "460200", "三亚市", "三亚市海棠区海棠北路16号", 18.3520, 109.7400,
             "0898-8865-7401", "572000", 5, true, "距三亚凤凰国际机场约40公里，酒店提供机场接送；距海棠湾免税城约3公里。",
             "面朝海棠湾一线海景，全部客房带观海阳台，设有无边泳池与儿童俱乐部。"}},
    {"750", {"7501", "多思达酒店(青岛五四广场店)", "多思达", "370200", "青岛市", "青岛市市南区东海西路35号", 36.0620, 120.3840,
             "0532-8588-7501", "266071", 4, true, "地铁2号线、3号线五四广场站C口出，步行约5分钟；距青岛站约7公里。",
             "临海而居，步行即达五四广场与奥帆中心，海景客房视野开阔。"}},
    {"750", {"7502", "多思达酒店(青岛崂山店)", "多思达", "370200", "青岛市", "青岛市崂山区香港东路195号", 36.0990, 120.4690,
             "0532-8889-7502", "266061", 4, true, "地铁2号线石老人浴场站出，步行约10分钟。",
             "石老人海水浴场旁，宜享海滨漫步与崂山一日游。"}},
    {"760", {"7601", "凯沃酒店(长沙五一广场店)", "凯沃", "430100", "长沙市", "长沙市芙蓉区五一大道368号", 28.1960, 112.9820,
             "0731-8222-7601", "410011", 4, true, "地铁1号线、2号线五一广场站出，步行约3分钟；距长沙火车站约3公里。",
             "五一商圈核心，步行可达坡子街与橘子洲，品湘味看夜景两相宜。"}},
    {"760", {"7602", "凯沃酒店(长沙梅溪湖店)", "凯沃", "430100", "长沙市", "长沙市岳麓区梅溪湖路88号", 28.1950, 112.8900,
             "0731-8888-7602", "410205", 4, true, "地铁2号线梅溪湖东站出，步行约6分钟。",
             "梅溪湖畔，紧邻国际文化艺术中心，环湖步道清新宜人。"}},
    {"770", {"7701", "诺维克酒店(深圳福田CBD店)", "诺维克", "440300", "深圳市", "深圳市福田区深南大道6008号", 22.5380, 114.0560,
             "0755-8290-7701", "518034", 4, true, "地铁1号线、4号线会展中心站出，步行约5分钟；距福田高铁站约1公里。",
             "福田中心区商务之选，会议室与行政酒廊一应俱全。"}},
    {"770", {"7702", "诺维克酒店(深圳南山科技园店)", "诺维克", "440300", "深圳市", "深圳市南山区科苑路15号", 22.5420, 113.9530,
             "0755-8663-7702", "518057", 4, true, "地铁1号线高新园站出，步行约6分钟。",
             "科技园腹地，周边科技企业林立，高速网络与24小时健身房随时可用。"}},
    {"780", {"7801", "途悠9酒店(厦门中山路店)", "途悠9", "350200", "厦门市", "厦门市思明区中山路199号", 24.4560, 118.0800,
             "0592-2021-7801", "361001", 3, true, "地铁1号线镇海路站出，步行约5分钟；距鼓浪屿轮渡码头约1公里。",
             "中山路步行街上，骑楼老街与闽南小吃近在咫尺。"}},
    {"780", {"7802", "途悠9酒店(厦门软件园店)", "途悠9", "350200", "厦门市", "厦门市思明区观日路32号", 24.4900, 118.1850,
             "0592-5911-7802", "361008", 3, true, "地铁2号线软件园站出，步行约4分钟。",
             "软件园二期旁，简约舒适，适合商务短住。"}},
    {"790", {"7901", "美林酒店(无锡太湖店)", "美林", "320200", "无锡市", "无锡市滨湖区环湖路88号", 31.5050, 120.2370,
             "0510-8510-7901", "214081", 5, true, "距无锡东站约25公里，酒店提供接站服务；距鼋头渚约3公里。",
             "太湖之滨的园林酒店，湖鲜餐厅与江南茶室远近闻名。"}},
    {"790", {"7902", "美林酒店(无锡崇安寺店)", "美林", "320200", "无锡市", "无锡市梁溪区中山路268号", 31.5790, 120.3000,
             "0510-8272-7902", "214001", 4, true, "地铁1号线、2号线三阳广场站出，步行约5分钟；距无锡站约3公里。",
             "崇安寺商圈，步行可达南禅寺与清名桥古运河。"}},
    {"800", {"8001", "芬华酒店(昆明翠湖店)", "芬华", "530100", "昆明市", "昆明市五华区翠湖南路56号", 25.0480, 102.7040,
             "0871-6515-8001", "650031", 4, true, "地铁2号线五一路站出，步行约10分钟；距长水国际机场约26公里。",
             "翠湖之畔，冬季可观红嘴鸥，云大与讲武堂步行可达。"}},
    {"800", {"8002", "芬华酒店(昆明滇池店)", "芬华", "530100", "昆明市", "昆明市西山区滇池路1088号", 24.9860, 102.6720,
             "0871-6431-8002", "650228", 4, true, "地铁3号线西山公园站出，步行约12分钟。",
             "远眺滇池与西山，湖景客房晨光温暖。"}},
    {"810", {"8101", "缇斯克酒店(天津五大道店)", "缇斯克", "120100", "天津市", "天津市和平区成都道66号", 39.1140, 117.1950,
             "022-2330-8101", "300051", 4, true, "地铁1号线小白楼站出，步行约10分钟；距天津站约4公里。",
             "五大道风貌区内，洋楼林立，骑行漫游别有风情。"}},
    {"810", {"8102", "缇斯克酒店(天津滨海店)", "缇斯克", "120100", "天津市", "天津市滨海新区新港二号路36号", 39.0280, 117.7000,
             "022-6628-8102", "300456", 3, true, "距天津国际邮轮母港约8公里；地铁9号线东海路站出，打车约10分钟。",
             "滨海新区出行便利，邮轮游客与商务宾客的舒适落脚点。"}},
    {"820", {"8201", "泽尔酒店(大连星海广场店)", "泽尔", "210200", "大连市", "大连市沙河口区中山路588号", 38.8810, 121.5850,
             "0411-8480-8201", "116023", 5, true, "地铁1号线会展中心站出，步行约5分钟；距大连周水子国际机场约10公里。",
             "星海广场旁，海景套房与私享行政酒廊，低调而讲究。"}},
    {"820", {"8202", "泽尔酒店(大连东港店)", "泽尔", "210200", "大连市", "大连市中山区港兴路6号", 38.9250, 121.6650,
             "0411-8280-8202", "116001", 4, true, "地铁2号线港湾广场站出，打车约8分钟。",
             "东港音乐喷泉旁，夜景璀璨，步行可达东方水城。"}},
};

// Finds the look of a group, or null when the group is not one of the other chains. seedHotels and
// roomPictureKey take null to mean the main chain. The pointer leads into the constant table, so
// it stays valid and must not be freed.
const ChainLook *lookOf(const QString &groupId)
{
    for (const ChainLook &c : kChains)
        if (groupId == QLatin1String(c.groupId))
            return &c;
    return nullptr;
}

// One kind of room as offered by the hotels. basePrice is the amount before the brand and city
// factors, and capacity is the number of such rooms a hotel has per day.
struct RoomKind
{
    const char *code;
    const char *name;
    const char *desc;
    double basePrice;
    // A kind that roomsTaken handles with bounded(capacity - 3) needs more than 3 rooms here. The
    // suites have 2 and go through a branch of their own.
    int capacity;
    int breakfast;
};

// The index of a row is the "kind" used throughout this code. It is stored as sort_order in
// room_types, the switch in roomsTaken tests for 1 and 3, and the seeded stays and orders select
// rooms by it, so new kinds belong at the end.
const RoomKind kRoomKinds[] = {
    {"SK", "高级大床房", "约28平方米，1.8米大床，落地窗，免费无线网络", 458, 12, 0},
    {"ST", "高级双床房", "约30平方米，两张1.2米单人床，适合结伴出行", 478, 10, 0},
    {"DV", "豪华景观房", "约38平方米，1.8米大床，观景窗与浴缸，含欢迎水果", 628, 6, 1},
    {"ES", "行政套房", "约65平方米，独立客厅，可使用行政酒廊，含双早", 1088, 2, 2},
};

// Price level of a brand. Brands not named here, among them those of the other chains, get 1.0.
double brandFactor(const QString &brand)
{
    if (brand == QStringLiteral("澜庭精选"))
        return 1.35;
    if (brand == QStringLiteral("栖澜"))
        return 0.7;
    return 1.0;
}

// Room pictures: one set per brand of 澜庭酒店 (by price level), one per other chain.
QString roomPictureKey(const QString &brand, const QString &group)
{
    // Other chains get their group id with a g in front, such as g710, which cannot clash with the
    // plain numbers below.
    if (lookOf(group))
        return QStringLiteral("g") + group;
    // Gives 135, 70 or 100. The rounding is needed because 1.35 * 100 need not be exact in binary.
    // Two brands with the same factor would share one set of pictures.
    return QString::number(qRound(brandFactor(brand) * 100));
}

// Splits the sort orders in two: below it the main chain with its generated branches, from it on
// the other chains. drawImages tells them apart by this value, so the number of main chain hotels
// has to stay below 100000.
constexpr int kChainSortBase = 100000;

// Days since a fixed epoch, so availability of a day does not depend on when it was seeded.
qint64 dayNumber(const QDate &d)
{
    return QDate(2020, 1, 1).daysTo(d);
}

// How many rooms of a type are already taken on a day; the caller subtracts this from the
// capacity. The generator is seeded from room type and day, so the same pair gives the same answer
// whenever the stock is written.
int roomsTaken(int roomTypeId, const QDate &day, int capacity, int kind)
{
    QRandomGenerator g(quint32(roomTypeId * 7919 + dayNumber(day) * 104729));
    switch (kind) {
    case 1: // twin rooms: always plenty
        // With a capacity of 10 this draws 0 to 6, which leaves 4 to 10 rooms. The same expression
        // leaves at least four rooms for other capacities above 3.
        return int(g.bounded(capacity - 3));
    case 3: // suites: a couple left
        // Nothing is taken, so the full capacity, 2 in the table above, stays free.
        return 0;
    default: {
        // One draw from 0 to 99 decides the day: 0 to 7 is sold out, 8 to 19 nearly so, and the
        // remaining 80 percent keep at least four rooms.
        const int r = int(g.bounded(100));
        if (r < 8)
            return capacity; // sold out
        // bounded(2) gives 0 or 1, so capacity - 1 or capacity - 2 rooms are taken and one or two
        // remain.
        if (r < 20)
            return capacity - 1 - int(g.bounded(2)); // one or two left
        return int(g.bounded(capacity - 3));
    }
    }
}

double nightlyPrice(double base, const QDate &day)
{
    double p = base;
    // Qt counts Monday as 1, so 5 and 6 are the nights of Friday and Saturday, which cost 15
    // percent more. A base of 458 becomes 526.7 and is rounded to 527.
    if (day.dayOfWeek() == 5 || day.dayOfWeek() == 6)
        p *= 1.15;
    return std::round(p);
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// ISO text, year first, sorts the same way as the dates themselves. topUpInventory relies on that
// when it asks for MAX(day).
QString dayText(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// seedContent picks from these with a literal % 12, so that number has to follow when the list
// changes.
const char *kReviewTexts[] = {
    "位置很好，出门就是地铁，前台小姐姐很热情，办理入住很快。",
    "房间干净整洁，床品舒适，隔音效果不错，睡得很好。",
    "早餐种类丰富，中西式都有，现做的面条很好吃。",
    "服务周到，提前到店也安排了早入住，下次还会再来。",
    "装修有点旧了，但是打扫得很干净，性价比可以。",
    "景观房的视野太棒了，晚上的夜景特别美。",
    "卫生间有点小，淋浴水压很足，洗漱用品品质不错。",
    "带孩子入住，酒店送了儿童拖鞋和小玩具，很贴心。",
    "商务出差的好选择，会议室设备齐全，网络稳定。",
    "停车有点不方便，其他都挺满意的。",
    "行政酒廊的下午茶很惊喜，工作人员服务专业。",
    "入住体验很好，周边吃的很多，晚上出去逛也方便。",
};

// Picked with a literal % 16 in seedContent, which must match the number of names.
const char *kReviewers[] = {"王先生", "李女士", "张小姐", "刘先生", "陈女士", "杨先生", "赵小姐", "黄先生",
                            "周女士", "吴先生", "徐小姐", "孙先生", "马女士", "朱先生", "胡小姐", "郭先生"};

// Picked with a literal % 3 in seedContent; the reviewed stays in seedMembers use the first entry.
const char *kReplies[] = {
    "感谢您的认可与分享，期待您再次光临！",
    "非常感谢您的宝贵意见，我们会持续改进，欢迎再次入住。",
    "谢谢您的好评，祝您生活愉快、旅途顺利！",
};

} // namespace

Seeder::Seeder(Database &db, QString imageDir) : m_db(db), m_imageDir(std::move(imageDir)) {}

// Draws the next order number from a counter kept in the meta table, which starts at 1 and does
// not restart with a new day. The id is the date as yyMMdd and the counter padded to six digits:
// number 7 on 5 March 2027 is 270305000007. Reading and raising the counter are two steps, so
// callers run it inside a transaction.
QString Seeder::nextOrderId(Database &db, const QDate &today)
{
    const qint64 seq = db.meta(QStringLiteral("order_seq"), QStringLiteral("0")).toLongLong() + 1;
    db.setMeta(QStringLiteral("order_seq"), QString::number(seq));
    return today.toString(QStringLiteral("yyMMdd")) + QStringLiteral("%1").arg(seq, 6, 10, QLatin1Char('0'));
}

// Gives an existing card a past: a points gift, two finished stays, one coming order and a
// voucher. An unknown card returns false before anything is written. The order and voucher numbers
// and the dates follow from the card, the counter and today, and the room rows must have been
// seeded before.
bool Seeder::makeReturningGuest(Database &db, const QString &cardNo, const QDate &today)
{
    const QJsonObject card = db.row(QStringLiteral("SELECT * FROM cards WHERE card_no = ?"), {cardNo});
    if (card.isEmpty())
        return false;
    const QString typeId = card.value(QStringLiteral("card_type_id")).toString();
    const QString guest = card.value(QStringLiteral("user_name")).toString();
    // Looks a room type up by hotel and kind, kind being the index in kRoomKinds that seedHotels
    // stored as sort_order. The hotel has to offer that kind.
    auto roomType = [&](const char *hotelId, int kind) {
        return db.row(QStringLiteral("SELECT r.room_type_id, r.room_type_code, r.room_type_name, r.base_price, h.name "
                                     "FROM room_types r JOIN hotels h ON h.hotel_id = r.hotel_id "
                                     "WHERE r.hotel_id = ? AND r.sort_order = ?"),
                      {QString::fromLatin1(hotelId), kind});
    };
    Transaction tx(db);
    // Keeps the sum of the score_logs rows written below. It starts with the 1000 gift points of
    // the first row, so the card's score grows by exactly what the log shows.
    double points = 1000;
    db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, log_time, "
                           "deposit_money, score, operator_id, note) VALUES(NULL,?,?,0,3,?,?,0,1000,'SYS','会员礼遇积分')"),
            {typeId, cardNo, dayText(today.addDays(-40)), dayText(today.addDays(-40)) + QStringLiteral(" 10:00:00")});
    struct Stay
    {
        const char *hotelId;
        // Nights are counted from the arrival daysAgo days before today, so daysAgo must be at
        // least nights for the stay to be over.
        int kind, daysAgo, nights;
    } stays[] = {{"1204", 1, 30, 2}, {"1207", 2, 9, 1}};
    // Continues after the highest id in use, with 5000 as the floor for an empty table. Right
    // after seeding, seedMembers has used 5001 to 5008, so the first stay here gets 5009.
    qint64 historyId = std::max<qint64>(db.scalar(QStringLiteral("SELECT MAX(id) FROM histories")).toLongLong(), 5000);
    for (const Stay &st : stays) {
        const QJsonObject rt = roomType(st.hotelId, st.kind);
        // The 0.92 equals the member rate's factor and is applied whatever the card's type. For
        // the first stay the base price is 478 * 1.15, rounded to 550, so the night costs 506 and
        // the two nights 1012.
        const double rate = std::round(rt.value(QStringLiteral("base_price")).toDouble() * 0.92);
        const double roomFee = rate * st.nights;
        const QDate in = today.addDays(-st.daysAgo);
        ++historyId;
        // The values go in by column position, so a change of the histories table has to be
        // repeated here and in seedMembers. The last one, 0, is the review id and means that the
        // stay has not been reviewed. Id 5009 with kind 1 gives room number 600 + 100 + 14 = 714.
        db.exec(QStringLiteral("INSERT INTO histories VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {historyId, cardNo, QString::fromLatin1(st.hotelId), rt.value(QStringLiteral("name")).toString(),
                 QString::number(600 + st.kind * 100 + historyId % 37), rt.value(QStringLiteral("room_type_code")).toString(),
                 rt.value(QStringLiteral("room_type_name")).toString(), dayText(in), dayText(in.addDays(st.nights)), guest, rate,
                 roomFee, roomFee, 0.0, 0.0, roomFee, QStringLiteral("H%1").arg(historyId), 0});
        // Points are booked on the day of departure, one for each unit of the room fee.
        db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, log_time, "
                               "deposit_money, score, operator_id, note) VALUES(?,?,?,0,0,?,?,0,?,'FD01','入住积分')"),
                {QString::fromLatin1(st.hotelId), typeId, cardNo, dayText(in.addDays(st.nights)),
                 dayText(in.addDays(st.nights)) + QStringLiteral(" 11:30:00"), roomFee});
        points += roomFee;
        db.exec(QStringLiteral("UPDATE cards SET total_checks = total_checks + 1, total_room_nights = total_room_nights + ? "
                               "WHERE card_no = ?"),
                {st.nights, cardNo});
    }
    // Written once after the loop. With the fees of 1012 and 405 for the two stays the card gains
    // 2417 points.
    db.exec(QStringLiteral("UPDATE cards SET card_score = card_score + ? WHERE card_no = ?"), {points, cardNo});

    // One night in a twin room, which always has rooms, twelve days ahead.
    const QJsonObject rt = roomType("1202", 2);
    const QDate in = today.addDays(12);
    const QString rateCode = card.value(QStringLiteral("rate_code")).toString();
    // The coming order uses the rate of the card itself, unlike the past stays, so the total fits
    // what this member would be quoted.
    const double factor = db.scalar(QStringLiteral("SELECT factor FROM rates WHERE rate_code = ?"), {rateCode}).toDouble();
    const double price = db.scalar(QStringLiteral("SELECT price FROM inventory WHERE room_type_id = ? AND day = ?"),
                                   {rt.value(QStringLiteral("room_type_id")).toInt(), dayText(in)}).toDouble();
    // The order holds a room, so the day's stock goes down with it; MAX keeps the number from
    // falling below 0.
    db.exec(QStringLiteral("UPDATE inventory SET rooms_left = MAX(0, rooms_left - 1) WHERE room_type_id = ? AND day = ?"),
            {rt.value(QStringLiteral("room_type_id")).toInt(), dayText(in)});
    db.exec(QStringLiteral("INSERT INTO orders(room_order_id, hotel_id, hotel_name, currency_code, exchange_rate, "
                           "room_type_id, room_type_code, room_type_name, room_quantity, adult_quantity, child_quantity, "
                           "check_in_date, check_out_date, rate_code, discount, prepaid, total_order_money, contacter, "
                           "mobile, email, note, payment_mode_id, card_type_id, card_no, earliest_arrive, latest_arrive, "
                           "reserve_hour, guarantee_score, order_status, created_at, biz_source_id, is_crs) "
                           "VALUES(?,?,?,'CNY',1,?,?,?,1,1,0,?,?,?,0,0,?,?,?,?,'',0,?,?,1400,1800,18,0,0,?,12,0)"),
            {nextOrderId(db, today), QStringLiteral("1202"), rt.value(QStringLiteral("name")).toString(),
             rt.value(QStringLiteral("room_type_id")).toInt(), rt.value(QStringLiteral("room_type_code")).toString(),
             rt.value(QStringLiteral("room_type_name")).toString(), dayText(in), dayText(in.addDays(1)), rateCode,
             std::round(price * factor), guest, card.value(QStringLiteral("mobile")).toString(),
             card.value(QStringLiteral("email")).toString(), typeId, cardNo, now()});

    // Must equal one of the ids that seedMembers builds for its nine voucher types, here the
    // seventh, because the voucher's name is looked up by it.
    const QString type = QStringLiteral("2027110100000000007LTSV");
    // The number is 95 followed by the card number, which makes it unique as long as this runs
    // once for a card. Sold five days ago and ending in 85 days, the voucher is valid for 90 days.
    db.exec(QStringLiteral("INSERT INTO vouchers VALUES(?,?,?,?,?,?,?,?,?)"),
            {QStringLiteral("95%1").arg(cardNo), cardNo, typeId, type,
             db.scalar(QStringLiteral("SELECT voucher_type_name FROM voucher_types WHERE voucher_type_id = ?"), {type}),
             dayText(today.addDays(-5)) + QStringLiteral(" 16:00:00"), dayText(today.addDays(-5)), dayText(today.addDays(85)),
             1.0});
    tx.commit();
    return true;
}

// The order of the steps is fixed by what they read. seedMembers takes prices from rates,
// room_types and inventory, and seedContent reads the hotels back by sort order.
void Seeder::seed(const QDate &today, int totalHotels)
{
    Transaction tx(m_db);
    m_db.setMeta(QStringLiteral("seeded_on"), dayText(today));
    seedRates();
    seedHotels(totalHotels);
    // Has to run between hotels and members: it needs the room types, and the pending orders of
    // seedMembers read prices from its rows and lower their room counts. It opens a transaction of
    // its own inside this one.
    topUpInventory(m_db, today);
    seedMembers(today);
    seedContent(today);
    seedGifts(today);
    tx.commit();
    // Runs after the commit, since picture files are not covered by the transaction. The paths in
    // the rows are then already stored, and this writes the files to match.
    drawImages(totalHotels);
}

void Seeder::seedRates()
{
    struct R
    {
        const char *code, *name, *desc;
        // Multiplies the nightly price of the inventory, so 0.85 means 15 percent off.
        double factor;
        // Conditions of a rate as numbers of days: the length of the stay and how long ahead it is
        // booked. 0 sets no condition, and the row for three nights has 3 and 0.
        int minDays, advance;
        const char *kind;
        int breakfast, order;
    } rates[] = {
        {"WEB", "官网价", "官网公开价格，可免费取消至入住当天18:00", 1.0, 0, 0, "public", 0, 1},
        {"MEM", "会员价", "澜庭会员专享价格，含单份早餐", 0.92, 0, 0, "member", 1, 2},
        {"GOLD", "金卡价", "金卡会员专享价格，含双份早餐，延迟退房至14:00", 0.85, 0, 0, "member", 2, 3},
        {"ADV7", "提前7天预订", "提前7天及以上预订享8折，预订后不可取消", 0.8, 1, 7, "promotion", 0, 4},
        {"STAY3", "连住三晚优惠", "连续入住3晚及以上享85折", 0.85, 3, 0, "promotion", 1, 5},
        {"FLASH", "限时特惠", "每日限量房价，先到先得", 0.78, 1, 0, "promotion", 0, 6},
    };
    for (const R &r : rates)
        m_db.exec(QStringLiteral("INSERT INTO rates VALUES(?,?,?,?,?,?,?,?,?)"),
                  {QString::fromUtf8(r.code), QString::fromUtf8(r.name), QString::fromUtf8(r.desc), r.factor,
                   r.minDays, r.advance, QString::fromUtf8(r.kind), r.breakfast, r.order});
    // Ties card type 1 to the member rate and 2 to the gold rate. seedMembers works out the same
    // pairing for the cards' rate_code, so the two have to change together.
    m_db.exec(QStringLiteral("INSERT INTO card_types VALUES('1', '澜庭会员卡', 'MEM'), ('2', '澜庭金卡', 'GOLD')"));
    nameReviewTypes(m_db);
}

// Apart from seedRates so that it can run on its own. INSERT OR REPLACE overwrites the names that
// are there, which makes a repeated run harmless.
void Seeder::nameReviewTypes(Database &db)
{
    // Types 1 to 6 as the review form captions its rating buttons.
    const char *reviewTypes[] = {"总体评价", "服务", "卫生", "设施", "位置", "性价比"};
    // Ids count from 1 while the array counts from 0. The six matches the loops from 1 to 6 that
    // write review_rates.
    for (int i = 0; i < 6; ++i)
        db.exec(QStringLiteral("INSERT OR REPLACE INTO review_types VALUES(?, ?)"), {i + 1, QString::fromUtf8(reviewTypes[i])});
}

// Writes the demo hotels, then generated branches up to totalHotels, then the hotels of the other
// chains on top of that number. A totalHotels below twelve still gives the full demo list, because
// other steps refer to those hotels by id.
void Seeder::seedHotels(int totalHotels)
{
    const int demoCount = int(std::size(kHotels));
    const int count = std::max(demoCount, totalHotels);
    const QString insertHotel = QStringLiteral(
        "INSERT INTO hotels(hotel_id, hotelgroup_id, name, brand, email, fax, phone, mobile, zip, city_code, "
        "city_name, address, traffic_guide, brief_intro, detail_intro, announce, logo, star, latitude, longitude, "
        "allow_anonymous, sort_order, disabled_payment_ids) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // Writes one hotel and its room types. Brand, texts, city and star come from base, while id,
    // name, place, group and order are passed in, so a generated branch can borrow the rest from a
    // demo hotel.
    auto insert = [&](const DemoHotel &base, const QString &id, const QString &name, double lat, double lng,
                      const QString &group, int order) {
        const QString brand = QString::fromUtf8(base.brand);
        const QString city = QString::fromUtf8(base.cityName);
        const QString phone = QString::fromUtf8(base.phone);
        const QString detail = QString::fromUtf8(base.brief)
            + QStringLiteral("\n酒店设有全日餐厅、健身中心、自助洗衣房和多功能会议室，全部客房提供免费高速无线网络、"
                             "智能电视与胶囊咖啡机。入住时间14:00以后，退房时间12:00以前。");
        // Orders divisible by three get a notice; the others store NULL rather than an empty text.
        const QString announce = order % 3 == 0 ? QStringLiteral("即日起至月底，会员入住可享免费延迟退房至13:00。") : QString();
        const ChainLook *look = lookOf(group);
        const QString mailDomain = look ? QString::fromLatin1(look->mailDomain) : QStringLiteral("lanting-hotels.example");
        // Several values are derived. The fax is the phone number with its last two digits
        // replaced by 01. The mobile number is 1391, the id and a three-digit order % 10, which
        // makes eleven digits for a four-digit id: 13911201000 for hotel 1201 at order 0.
        m_db.exec(insertHotel,
                  {id, group, name, brand,
                   QStringLiteral("h%1@%2").arg(id, mailDomain), phone.left(phone.size() - 2) + QStringLiteral("01"),
                   phone, QStringLiteral("1391%1%2").arg(id).arg(order % 10, 3, 10, QLatin1Char('0')),
                   QString::fromUtf8(base.zip), QString::fromUtf8(base.cityCode), city,
                   QString::fromUtf8(base.address), QString::fromUtf8(base.traffic), QString::fromUtf8(base.brief),
                   detail, announce.isEmpty() ? QVariant() : QVariant(announce),
                   QStringLiteral("hotels/%1/logo.png").arg(id), base.star, lat, lng, base.allowAnonymous ? 1 : 0, order,
                   brand == QStringLiteral("栖澜") ? QStringLiteral("[3]") : QStringLiteral("[]")});
        // The two named cities are 15 percent dearer. This multiplies with the brand factor below,
        // and the product is rounded once.
        const double cityFactor = (city == QStringLiteral("上海市") || city == QStringLiteral("北京市")) ? 1.15 : 1.0;
        for (int k = 0; k < 4; ++k) {
            const RoomKind &rk = kRoomKinds[k];
            if (brand == QStringLiteral("栖澜") && k == 3)
                continue; // the budget brand has no suites
            // Ten numbers are set aside per hotel, so the ids of neighbouring hotels cannot meet
            // while there are fewer than ten kinds. seedContent relies on this formula when it
            // links a room photo to id * 10 + 1, the first kind.
            const int rtId = id.toInt() * 10 + k + 1;
            // The standard room of hotel 1202 costs 458 * 1.35 * 1.15 = 711.05, stored as 711. The
            // picture path has to match the name that drawImages saves, and the trailing k is the
            // kind by which rooms are found again.
            m_db.exec(QStringLiteral("INSERT INTO room_types VALUES(?,?,?,?,?,?,?,?,?,?)"),
                      {rtId, id, QString::fromUtf8(rk.code), QString::fromUtf8(rk.name), QString::fromUtf8(rk.desc),
                       QStringLiteral("rooms/%1_%2.jpg").arg(roomPictureKey(brand, group)).arg(QString::fromUtf8(rk.code)),
                       std::round(rk.basePrice * brandFactor(brand) * cityFactor), rk.capacity, rk.breakfast, k});
        }
    };
    for (int i = 0; i < count; ++i) {
        // Past the end of the table the index wraps, so branch 12 copies the first demo hotel, 13
        // the second and so on.
        const DemoHotel &base = kHotels[i % demoCount];
        QString id = QString::fromUtf8(base.id);
        QString name = QString::fromUtf8(base.name);
        double lat = base.lat, lng = base.lng;
        if (i >= demoCount) {
            // Generated branches around the demo hotels' cities, for load tests.
            id = QString::number(1300 + i);
            // This name has no brackets, unlike those of the demo hotels; the logo drawing then
            // falls back to the whole name.
            name = QStringLiteral("%1 %2号分店").arg(QString::fromUtf8(base.brand)).arg(i + 1);
            // Seeded by the index, so a branch lands on the same spot each time the data is built.
            QRandomGenerator g(quint32(i * 31 + 7));
            // Moves the branch by up to 0.1 degree either way, about 11 km from north to south, so
            // the copies of a hotel do not lie on one point.
            lat += (g.generateDouble() - 0.5) * 0.2;
            lng += (g.generateDouble() - 0.5) * 0.2;
        }
        insert(base, id, name, lat, lng, QString::fromUtf8(groupId), i);
    }
    // The other chains' hotels sort after every hotel of 澜庭酒店.
    int order = kChainSortBase;
    // The order keeps counting up across the chains, so these hotels stay in the sequence of the
    // table.
    for (const ChainHotel &c : kChainHotels)
        insert(c.hotel, QString::fromUtf8(c.hotel.id), QString::fromUtf8(c.hotel.name), c.hotel.lat, c.hotel.lng,
               QString::fromUtf8(c.groupId), order++);
}

// Extends the stock so that it covers days days from today, and can be called again later. If the
// last stored day is nine days ahead and days is 30, it adds the days 10 to 29 and leaves the
// earlier ones as they are. If the stock has run out, it starts again at today and does not fill
// the days that have passed.
void Seeder::topUpInventory(Database &db, const QDate &today, int days)
{
    struct RT
    {
        int id;
        double base;
        int capacity;
        // The sort_order of the room type, which roomsTaken expects as the kind.
        int kind;
    };
    QList<RT> types;
    {
        // The rows are copied into a list and the query ends with this block, so it is no longer
        // open when the inserts begin.
        QSqlQuery q = db.exec(QStringLiteral("SELECT room_type_id, base_price, capacity, sort_order FROM room_types"));
        while (q.next())
            types.append({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toInt(), q.value(3).toInt()});
    }
    // One last day is taken over the whole table, so the room types are expected to be stocked up
    // to the same day. With an empty table the text is empty and filling begins today.
    const QString last = db.scalar(QStringLiteral("SELECT MAX(day) FROM inventory")).toString();
    QDate from = today;
    if (!last.isEmpty()) {
        const QDate l = QDate::fromString(last, Qt::ISODate);
        if (l.isValid() && l >= today)
            from = l.addDays(1);
    }
    const QDate until = today.addDays(days);
    // Enough days are there already, so no transaction is opened.
    if (from >= until)
        return;
    Transaction tx(db);
    // The end is exclusive: with days = 1 only today is written.
    for (QDate d = from; d < until; d = d.addDays(1)) {
        const QString day = dayText(d);
        for (const RT &t : types) {
            const int left = t.capacity - roomsTaken(t.id, d, t.capacity, t.kind);
            // OR IGNORE leaves a row that is already there alone, and with it the bookings that
            // have lowered its room count.
            db.exec(QStringLiteral("INSERT OR IGNORE INTO inventory VALUES(?,?,?,?)"),
                    {t.id, day, std::max(0, left), nightlyPrice(t.base, d)});
        }
    }
    tx.commit();
}

// Creates four cards and then what belongs to them: past stays with some reviews, score entries,
// pending orders and vouchers. The cards come first because the later parts read name, type and
// rate back from them.
void Seeder::seedMembers(const QDate &today)
{
    struct M
    {
        const char *cardNo, *type, *password, *name;
        int gender;
        const char *idNo, *mobile, *email;
        // One of the four is not activated, which gives the demo data a card for that case.
        bool active;
        // The balance as it stands after the history below. The stays add rows to score_logs but
        // leave card_score alone, unlike in makeReturningGuest.
        double score;
        const char *birth;
    } members[] = {
        {"8800001", "1", "lanting123", "王晓澜", 1, "310101199003071234", "13800138001", "xiaolan.wang@example.com",
         true, 3200, "1990-03-07"},
        {"8800002", "2", "gold2027", "李思远", 0, "110105198511204321", "13900139002", "siyuan.li@example.com", true,
         15800, "1985-11-20"},
        {"8800003", "1", "sleep2027", "张一帆", 0, "330106199206155678", "13700137003", "yifan.zhang@example.com",
         false, 600, "1992-06-15"},
        {"8800004", "1", "newbie2027", "陈默", 0, "440103199812013456", "13600136004", "mo.chen@example.com", true,
         0, "1998-12-01"},
    };
    for (const M &m : members) {
        // A fresh salt per card, stored beside the hash because verifying needs both.
        const QByteArray salt = Passwords::newSalt();
        const QString cardNo = QString::fromUtf8(m.cardNo);
        const QString rate = QString::fromUtf8(m.type) == QStringLiteral("2") ? QStringLiteral("GOLD") : QStringLiteral("MEM");
        // The counters for stays and nights start at 0 and are raised by the loop over the stays.
        // The deposit of 500 on the second card agrees with the top-up entry in score_logs further
        // down.
        m_db.exec(QStringLiteral("INSERT INTO cards(card_no, card_type_id, hotel_id, hotelgroup_id, rate_code, "
                                 "password_salt, password_hash, user_name, gender, id_card_type_id, id_card_no, "
                                 "email, mobile, birth_date, is_actived, active_time, expire_date, "
                                 "last_modify_time, deposit, card_score, total_checks, total_room_nights) "
                                 "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {cardNo, QString::fromUtf8(m.type), QStringLiteral("1201"), QString::fromUtf8(groupId), rate, salt,
                   Passwords::hash(QString::fromUtf8(m.password), salt), QString::fromUtf8(m.name), m.gender, 11,
                   QString::fromUtf8(m.idNo), QString::fromUtf8(m.email), QString::fromUtf8(m.mobile),
                   QString::fromUtf8(m.birth), m.active ? 1 : 0, dayText(today.addYears(-2)) + QStringLiteral(" 10:00:00"),
                   dayText(today.addYears(3)), now(), cardNo == QStringLiteral("8800002") ? 500.0 : 0.0, m.score, 0, 0});
    }

    // Past stays: some reviewed, some not.
    struct Stay
    {
        const char *cardNo, *hotelId;
        // kind must be one that the hotel offers: the budget brand has no kind 3, and the lookup
        // below would find no room type for it.
        int kind, daysAgo, nights;
        bool reviewed;
    } stays[] = {
        {"8800001", "1201", 0, 60, 2, true},  {"8800001", "1206", 2, 30, 1, false},
        {"8800001", "1208", 1, 12, 3, false}, {"8800002", "1202", 2, 90, 2, true},
        {"8800002", "1204", 3, 45, 1, true},  {"8800002", "1209", 0, 20, 2, false},
        {"8800002", "1211", 1, 8, 1, false},  {"8800003", "1203", 0, 200, 1, false},
    };
    // Raised before use, so the eight stays get 5001 to 5008. makeReturningGuest goes on from the
    // highest of them.
    int historyId = 5000;
    for (const Stay &s : stays) {
        const QString hotelId = QString::fromUtf8(s.hotelId);
        const QJsonObject rt = m_db.row(QStringLiteral("SELECT r.room_type_id, r.room_type_code, r.room_type_name, r.base_price, h.name "
                                                       "FROM room_types r JOIN hotels h ON h.hotel_id = r.hotel_id "
                                                       "WHERE r.hotel_id = ? AND r.sort_order = ?"),
                                        {hotelId, s.kind});
        // Not rounded yet, so the fee is rounded once over the whole stay. For hotel 1208 the
        // night is 645 * 0.92 = 593.4 and three nights are 1780, while the stored nightly rate is
        // 593.
        const double rate = rt.value(QStringLiteral("base_price")).toDouble() * 0.92;
        const double roomFee = std::round(rate * s.nights);
        // The two upper room kinds also get a restaurant bill. It is added to the stay's total but
        // earns no points.
        const double food = s.kind >= 2 ? 168 : 0;
        const QDate in = today.addDays(-s.daysAgo);
        const QString cardNo = QString::fromUtf8(s.cardNo);
        const QString guest = m_db.scalar(QStringLiteral("SELECT user_name FROM cards WHERE card_no = ?"), {cardNo}).toString();
        ++historyId;
        const QString orderId = QStringLiteral("H%1").arg(historyId);
        // Stays 0 for a stay without a review and is stored like that in the history row.
        int reviewId = 0;
        if (s.reviewed) {
            // Lies at 15001 and above, well clear of seedContent, which numbers its reviews from
            // 101. Review and history hold each other's id, so the two rows have to be written
            // with the same pair.
            reviewId = historyId + 10000;
            m_db.exec(QStringLiteral("INSERT INTO reviews(id, hotelgroup_id, card_id, card_no, user_name, review_hotel_id, "
                                     "review_pos_site_id, check_in_date, check_out_date, locale, content, score, "
                                     "average_rate, created_at, reply, history_id) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                      {reviewId, QString::fromUtf8(groupId), cardNo.toInt(), cardNo, guest, hotelId, 1, dayText(in),
                       dayText(in.addDays(s.nights)), QStringLiteral("zh_CN"),
                       QStringLiteral("第二次入住了，一如既往的舒适，前台还记得我的偏好。"), 5.0, 4.8,
                       dayText(in.addDays(s.nights + 1)) + QStringLiteral(" 20:15:00"),
                       QString::fromUtf8(kReplies[0]), historyId});
            // The fourth rating is 4 and the others are 5, which makes 29 / 6 = 4.83 and agrees
            // with the average of 4.8 written above.
            for (int t = 1; t <= 6; ++t)
                m_db.exec(QStringLiteral("INSERT INTO review_rates VALUES(?,?,?)"), {reviewId, t, t == 4 ? 4 : 5});
        }
        // The fee columns are the total with food, the room fee and the food apart, so the first
        // has to stay the sum of the other two.
        m_db.exec(QStringLiteral("INSERT INTO histories VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {historyId, cardNo, hotelId, rt.value(QStringLiteral("name")).toString(),
                   QString::number(800 + s.kind * 100 + historyId % 37),
                   rt.value(QStringLiteral("room_type_code")).toString(), rt.value(QStringLiteral("room_type_name")).toString(),
                   dayText(in), dayText(in.addDays(s.nights)), guest, std::round(rate), roomFee + food, roomFee, food, 0.0,
                   std::round(roomFee), orderId, reviewId});
        m_db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, "
                                 "log_time, deposit_money, score, operator_id, note) VALUES(?,?,?,?,?,?,?,?,?,?,?)"),
                  {hotelId, m_db.scalar(QStringLiteral("SELECT card_type_id FROM cards WHERE card_no = ?"), {cardNo}),
                   cardNo, 0, 0, dayText(in.addDays(s.nights)), dayText(in.addDays(s.nights)) + QStringLiteral(" 11:30:00"),
                   0.0, std::round(roomFee), QStringLiteral("FD01"), QStringLiteral("入住积分")});
        m_db.exec(QStringLiteral("UPDATE cards SET total_checks = total_checks + 1, "
                                 "total_room_nights = total_room_nights + ? WHERE card_no = ?"),
                  {s.nights, cardNo});
    }
    // Three entries that no stay explains: a sign-up gift, a redemption with a negative score and
    // a deposit, which changes money and not points.
    m_db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, "
                             "log_time, deposit_money, score, operator_id, note) VALUES"
                             "('1201','1','8800001',0,3,?,?,0,500,'SYS','注册赠送积分'),"
                             "('1202','2','8800002',0,1,?,?,0,-1500,'SYS','兑换礼品：双人自助早餐券'),"
                             "('1202','2','8800002',0,0,?,?,500,0,'FD02','储值充值')"),
              {dayText(today.addDays(-700)), dayText(today.addDays(-700)) + QStringLiteral(" 09:00:00"),
               dayText(today.addDays(-50)), dayText(today.addDays(-50)) + QStringLiteral(" 15:20:00"),
               dayText(today.addDays(-100)), dayText(today.addDays(-100)) + QStringLiteral(" 18:05:00")});

    // Pending orders (status 0) that hold rooms.
    struct P
    {
        const char *cardNo, *hotelId;
        // inDays counts ahead of today and has to lie within the days that topUpInventory filled,
        // since price and stock are read per night.
        int kind, inDays, nights, rooms;
    } pendings[] = {{"8800001", "1202", 1, 10, 2, 1}, {"8800002", "1206", 1, 5, 1, 1}, {"8800002", "1210", 1, 21, 3, 2}};
    for (const P &p : pendings) {
        const QString hotelId = QString::fromUtf8(p.hotelId);
        const QString cardNo = QString::fromUtf8(p.cardNo);
        const QJsonObject card = m_db.row(QStringLiteral("SELECT * FROM cards WHERE card_no = ?"), {cardNo});
        const QJsonObject rt = m_db.row(QStringLiteral("SELECT r.room_type_id, r.room_type_code, r.room_type_name, h.name "
                                                       "FROM room_types r JOIN hotels h ON h.hotel_id = r.hotel_id "
                                                       "WHERE r.hotel_id = ? AND r.sort_order = ?"),
                                        {hotelId, p.kind});
        const int rtId = rt.value(QStringLiteral("room_type_id")).toInt();
        const QString rate = card.value(QStringLiteral("rate_code")).toString();
        const double factor = m_db.scalar(QStringLiteral("SELECT factor FROM rates WHERE rate_code = ?"), {rate}).toDouble();
        double total = 0;
        const QDate in = today.addDays(p.inDays);
        // Each night is priced, discounted and rounded by itself before it is multiplied by the
        // rooms. For hotel 1202 a weekday night is 742 * 0.92, rounded to 683, and a Friday or
        // Saturday night 853 * 0.92, rounded to 785.
        for (int n = 0; n < p.nights; ++n) {
            const QString day = dayText(in.addDays(n));
            total += std::round(m_db.scalar(QStringLiteral("SELECT price FROM inventory WHERE room_type_id = ? AND day = ?"),
                                            {rtId, day}).toDouble() * factor) * p.rooms;
            // Takes the rooms off each night of the stay. The pending orders use kind 1, for which
            // roomsTaken leaves at least four rooms, so the one or two rooms are really there.
            m_db.exec(QStringLiteral("UPDATE inventory SET rooms_left = MAX(0, rooms_left - ?) WHERE room_type_id = ? AND day = ?"),
                      {p.rooms, rtId, day});
        }
        // p.rooms is bound twice, for the rooms and for the adults, so each room counts one adult.
        // Status 0 is a pending order.
        m_db.exec(QStringLiteral("INSERT INTO orders(room_order_id, hotel_id, hotel_name, currency_code, exchange_rate, "
                                 "room_type_id, room_type_code, room_type_name, room_quantity, adult_quantity, child_quantity, "
                                 "check_in_date, check_out_date, rate_code, discount, prepaid, total_order_money, contacter, "
                                 "mobile, email, note, payment_mode_id, card_type_id, card_no, earliest_arrive, latest_arrive, "
                                 "reserve_hour, guarantee_score, order_status, created_at, biz_source_id, is_crs) "
                                 "VALUES(?,?,?,'CNY',1,?,?,?,?,?,0,?,?,?,0,0,?,?,?,?,'',0,?,?,1400,1800,18,0,0,?,12,0)"),
                  {nextOrderId(m_db, today), hotelId, rt.value(QStringLiteral("name")).toString(), rtId,
                   rt.value(QStringLiteral("room_type_code")).toString(), rt.value(QStringLiteral("room_type_name")).toString(),
                   p.rooms, p.rooms, dayText(in), dayText(in.addDays(p.nights)), rate, total,
                   card.value(QStringLiteral("user_name")).toString(), card.value(QStringLiteral("mobile")).toString(),
                   card.value(QStringLiteral("email")).toString(), card.value(QStringLiteral("card_type_id")).toString(),
                   cardNo, now()});
    }

    // Vouchers and their types; the first three types are sold out.
    for (int i = 1; i <= 9; ++i) {
        // The empty first entry lets the loop use i directly, as the types count from 1.
        const char *names[] = {"", "免费住一晚券", "行政酒廊体验券", "房型升级券", "100元房费抵用券", "50元房费抵用券",
                               "双人早餐券", "延迟退房券", "迷你吧畅享券", "20元餐饮抵用券"};
        // The digit i is the only part of the id that differs between types. The vouchers below
        // and makeReturningGuest spell these ids out, so a change of the pattern has to reach them
        // too.
        m_db.exec(QStringLiteral("INSERT INTO voucher_types VALUES(?,?,?,?,?)"),
                  {QStringLiteral("202711010000000000%1LTSV").arg(i), QString::fromUtf8(names[i]), 90,
                   i <= 3 ? 0 : 500, 1.0});
    }
    struct V
    {
        const char *no, *cardNo, *type;
        // validDays counts from the day of sale. The voucher sold 40 days ago and valid for 120
        // has 80 days left, and the others are still valid too.
        int sellDaysAgo, validDays;
    } vouchers[] = {{"910023456", "8800001", "202711010000000000" "5LTSV", 20, 90},
                    {"910034567", "8800001", "202711010000000000" "6LTSV", 3, 60},
                    {"920045678", "8800002", "202711010000000000" "4LTSV", 40, 120}};
    // The voucher's name is copied from its type, so the type rows have to be written first.
    for (const V &v : vouchers) {
        const QString type = QString::fromUtf8(v.type);
        const QDate sold = today.addDays(-v.sellDaysAgo);
        const QString cardNo = QString::fromUtf8(v.cardNo);
        m_db.exec(QStringLiteral("INSERT INTO vouchers VALUES(?,?,?,?,?,?,?,?,?)"),
                  {QString::fromUtf8(v.no), cardNo,
                   m_db.scalar(QStringLiteral("SELECT card_type_id FROM cards WHERE card_no = ?"), {cardNo}), type,
                   m_db.scalar(QStringLiteral("SELECT voucher_type_name FROM voucher_types WHERE voucher_type_id = ?"), {type}),
                   dayText(sold) + QStringLiteral(" 14:00:00"), dayText(sold), dayText(sold.addDays(v.validDays)), 1.0});
    }
}

// Writes photos, reviews and news, first for the twelve demo hotels and then for the other chains.
// The running ids of photos, reviews and news go on from one part to the next, so they stay
// unique. Nothing random is used here; variety comes from remainders of a running number.
void Seeder::seedContent(const QDate &today)
{
    // The limit of 12 picks exactly the demo hotels, whose sort orders are 0 to 11. Generated
    // branches come later in that order and so get no photos or reviews.
    const QStringList hotelIds = [&] {
        QStringList ids;
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT hotel_id FROM hotels ORDER BY sort_order LIMIT 12"));
        while (q.next())
            ids << q.value(0).toString();
        return ids;
    }();

    // Photos: six per demo hotel.
    const char *photoNames[] = {"酒店外观", "大堂", "客房", "全日餐厅", "健身中心", "会议室"};
    int photoId = 0;
    for (const QString &h : hotelIds) {
        // The third photo shows a room, so it has type 2 and the id of the hotel's first room
        // type; the others have type 1 and 0. File names count from 1 and must match those that
        // drawImages saves.
        for (int p = 0; p < 6; ++p)
            m_db.exec(QStringLiteral("INSERT INTO photos VALUES(?,?,?,?,?,?,?)"),
                      {++photoId, h, p == 2 ? 2 : 1, p == 2 ? h.toInt() * 10 + 1 : 0,
                       QStringLiteral("hotels/%1/photos/%2.jpg").arg(h).arg(p + 1), QString::fromUtf8(photoNames[p]), 6 - p});
    }

    // Reviews: a few hotels with more than fifteen, to page through.
    int reviewId = 100;
    for (int i = 0; i < hotelIds.size(); ++i) {
        // The hotels at 0, 5 and 7 get 23, 18 and 31 reviews. The others get 2 to 8 by the
        // remainder, for example 2 + 12 % 7 = 7 at index 4.
        const int count = i == 0 ? 23 : i == 5 ? 18 : i == 7 ? 31 : 2 + (i * 3) % 7;
        for (int r = 0; r < count; ++r) {
            ++reviewId;
            // Stands in for a random number: text, name, length of stay and time are remainders of
            // it, so the same review comes out in each run.
            const int seed = i * 17 + r;
            // Higher r lies further back, six days a step. The first review of the first hotel is
            // for an arrival three days ago.
            const QDate in = today.addDays(-(r * 6 + 3 + i));
            // A third of the reviews are answered. Dividing by 3 before taking the remainder walks
            // through the replies: 0, 3 and 6 give the entries 0, 1 and 2, whereas seed % 3 would
            // be 0 each time.
            const QString reply = seed % 3 == 0 ? QString::fromUtf8(kReplies[seed % 3 == 0 ? (seed / 3) % 3 : 0]) : QString();
            double sum = 0;
            for (int t = 1; t <= 6; ++t) {
                // Runs through 3, 4 and 5, and six types in a row meet each value twice. The sum
                // is therefore 24 and the average 4.0 for each review, whatever the seed.
                const int rate = 3 + (seed + t) % 3;
                sum += rate;
                m_db.exec(QStringLiteral("INSERT INTO review_rates VALUES(?,?,?)"), {reviewId, t, rate});
            }
            const double avg = std::round(sum / 6 * 10) / 10;
            // Card 0 and a NULL card number mark a review that belongs to no seeded member. The
            // review is dated one day after departure, as both dates use seed % 3. Without a reply
            // the replying user is NULL as well.
            m_db.exec(QStringLiteral("INSERT INTO reviews(id, hotelgroup_id, card_id, card_no, user_name, review_hotel_id, "
                                     "review_pos_site_id, check_in_date, check_out_date, locale, content, score, "
                                     "average_rate, created_at, reply, reply_user_id) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                      {reviewId, QString::fromUtf8(groupId), 0, QVariant(), QString::fromUtf8(kReviewers[seed % 16]),
                       hotelIds[i], 1, dayText(in), dayText(in.addDays(1 + seed % 3)), QStringLiteral("zh_CN"),
                       QString::fromUtf8(kReviewTexts[seed % 12]), std::round(avg), avg,
                       dayText(in.addDays(2 + seed % 3)) + QStringLiteral(" %1:%2:00").arg(9 + seed % 12).arg(seed % 60, 2, 10, QLatin1Char('0')),
                       reply.isEmpty() ? QVariant() : QVariant(reply),
                       reply.isEmpty() ? QVariant() : QVariant(QStringLiteral("FD01"))});
        }
    }

    // The other chains' hotels: three photos and three reviews each.
    for (const ChainHotel &c : kChainHotels) {
        const QString h = QString::fromUtf8(c.hotel.id);
        // The first three photos under the same names and numbering as above, the third again tied
        // to the first room type. drawImages paints three files for these hotels, so the two
        // counts must agree.
        for (int p = 0; p < 3; ++p)
            m_db.exec(QStringLiteral("INSERT INTO photos VALUES(?,?,?,?,?,?,?)"),
                      {++photoId, h, p == 2 ? 2 : 1, p == 2 ? h.toInt() * 10 + 1 : 0,
                       QStringLiteral("hotels/%1/photos/%2.jpg").arg(h).arg(p + 1), QString::fromUtf8(photoNames[p]), 6 - p});
        for (int r = 0; r < 3; ++r) {
            ++reviewId;
            // Built from the hotel id here, as there is no index; steps of 5 give a hotel's three
            // reviews different texts and names.
            const int seed = h.toInt() + r * 5;
            // Arrivals 4, 13 and 22 days ago, and the review follows two days later, so it is
            // never dated after today.
            const QDate in = today.addDays(-(r * 9 + 4));
            double sum = 0;
            for (int t = 1; t <= 6; ++t) {
                const int rate = 3 + (seed + t) % 3;
                sum += rate;
                m_db.exec(QStringLiteral("INSERT INTO review_rates VALUES(?,?,?)"), {reviewId, t, rate});
            }
            const double avg = std::round(sum / 6 * 10) / 10;
            m_db.exec(QStringLiteral("INSERT INTO reviews(id, hotelgroup_id, card_id, card_no, user_name, review_hotel_id, "
                                     "review_pos_site_id, check_in_date, check_out_date, locale, content, score, "
                                     "average_rate, created_at, reply, reply_user_id) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                      {reviewId, QString::fromUtf8(c.groupId), 0, QVariant(), QString::fromUtf8(kReviewers[seed % 16]), h, 1,
                       dayText(in), dayText(in.addDays(1 + seed % 2)), QStringLiteral("zh_CN"),
                       QString::fromUtf8(kReviewTexts[seed % 12]), std::round(avg), avg,
                       dayText(in.addDays(2)) + QStringLiteral(" 10:%1:00").arg(seed % 60, 2, 10, QLatin1Char('0')), QVariant(),
                       QVariant()});
        }
    }

    // News of several types.
    struct N
    {
        const char *type, *title, *content;
        // Null for news that concerns the whole chain; it becomes NULL in the table.
        const char *hotelId;
    } news[] = {
        {"优惠促销", "早鸟特惠：提前7天预订享8折", "即日起，通过官网及手机应用提前7天预订任意澜庭旗下酒店，即可享受房价8折优惠。", nullptr},
        {"优惠促销", "连住三晚，立享85折", "连续入住三晚及以上，房费享85折并赠送单份早餐，适用于全部门店。", nullptr},
        {"优惠促销", "金卡会员双倍积分月", "活动期间金卡会员入住可获双倍积分，积分可兑换免费房晚与精美礼品。", nullptr},
        {"优惠促销", "杭州西湖店春日下午茶套餐", "入住澜庭精选(杭州西湖店)湖景房，即赠双人龙井下午茶一份。", "1206"},
        {"优惠促销", "限时特惠房每日10:00开抢", "每日上午10:00起放出限量特惠房，低至78折，先到先得。", nullptr},
        {"酒店新闻", "澜庭精选(苏州平江路店)盛大开业", "坐落于平江历史街区的澜庭精选全新开业，融合苏式园林与当代设计。", "1208"},
        {"酒店新闻", "上海外滩店完成客房焕新", "澜庭精选(上海外滩店)全部江景客房完成升级，新增智能客控系统。", "1202"},
        {"酒店新闻", "澜庭酒店荣获年度最佳中端酒店品牌", "感谢每一位宾客的支持，澜庭酒店在行业评选中荣获年度最佳中端酒店品牌。", nullptr},
        {"酒店新闻", "成都春熙路店引入川西非遗手作体验", "栖澜酒店(成都春熙路店)每周末在大堂举办蜀绣与竹编手作体验。", "1212"},
        {"酒店新闻", "北京王府井店餐厅推出京味早餐", "新增豆汁、焦圈、炒肝等京味早餐，带您品味老北京的清晨。", "1204"},
        {"会员活动", "会员日：积分兑换礼品8折", "每月8日为澜庭会员日，当天积分兑换礼品所需积分享8折。", nullptr},
        {"会员活动", "邀请好友注册得500积分", "邀请好友注册澜庭会员并完成首次入住，双方各得500积分。", nullptr},
        {"会员活动", "摇一摇赢好礼", "登录会员每天可摇三次，赢取房费抵用券、早餐券等惊喜礼品。", nullptr},
        {"会员活动", "南京新街口店会员亲子周末", "会员携儿童入住可免费参加周末亲子烘焙课堂。", "1210"},
        {"品牌介绍", "澜庭酒店品牌故事", "澜庭取意“观澜于庭”，以东方庭院的从容与温度，为旅途中的每一位宾客营造安心的停留。", nullptr},
        {"品牌介绍", "栖澜：轻松栖居的城市驿站", "栖澜酒店以简约舒适为本，坐落于交通枢纽与城市商圈，让出行更轻松。", nullptr},
        {"酒店新闻", "广州天河店泳池季开放", "天河店室外泳池即日起开放，住店宾客可免费使用。", "1211"},
        {"优惠促销", "暑期亲子房预售开启", "亲子主题房暑期预售开启，预订即赠儿童早餐与迎宾礼包。", nullptr},
        {"会员活动", "积分抽奖：赢取免费房晚", "活动期间每消耗200积分即可参与一次抽奖，奖品包括免费房晚与行政酒廊体验。", nullptr},
        {"酒店新闻", "杭州东站店新增自助入住机", "杭州东站店大堂新增自助入住机，最快30秒完成入住。", "1207"},
    };
    int newsId = 0;
    // The position in the list is the id, and the picture file, the date and a few special cases
    // follow from it, so reordering the list changes them as well.
    for (const N &n : news) {
        ++newsId;
        // Each entry is three days older than the one before: the first is from three days ago,
        // the twentieth from sixty.
        const QDate shown = today.addDays(-newsId * 3);
        // The first three rows carry a 10 where the others have 0, and the twentieth ends in 0
        // where the others have 1. Values go in by column position. A row without a logo is also
        // passed over by drawImages.
        m_db.exec(QStringLiteral("INSERT INTO news VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {newsId, n.hotelId ? QVariant(QString::fromUtf8(n.hotelId)) : QVariant(), QString::fromUtf8(groupId),
                   QString::fromUtf8(n.title), QString::fromUtf8(n.content),
                   // One brand page comes without a picture, as the chain's editors sometimes leave it.
                   newsId == kNewsWithoutLogo ? QVariant() : QVariant(QStringLiteral("news/%1.jpg").arg(newsId)),
                   QStringLiteral("zh_CN"), QString::fromUtf8(n.type), dayText(today.addDays(180)), dayText(shown),
                   newsId <= 3 ? 10 : 0, QStringLiteral("澜庭酒店集团"), dayText(shown) + QStringLiteral(" 10:00:00"),
                   newsId == 20 ? 0 : 1});
    }

    // The other chains' news, each under its own group: the types their homes list.
    struct CN
    {
        const char *group;
        // A fixed number leaves the running counter untouched, so the numbers of the other entries
        // do not depend on it.
        int id; // 0: the next number
        const char *type, *title, *content;
        const char *hotelId;
    } chainNews[] = {
        {"770", 0, "Nolvek产品", "Nolvek商务客房", "面向商务出行设计的客房，配备宽大书桌、高速网络与胶囊咖啡机。", nullptr},
        {"770", 0, "Nolvek产品", "Nolvek会议套餐", "半天或全天会议套餐，含会议室、茶歇与投影设备。", nullptr},
        {"770", 0, "Nolvek快讯", "Nolvek新店即将开业", "新店将于下月开业，开业首周入住享会员双倍积分。", nullptr},
        {"770", 0, "Nolvek快讯", "Nolvek客房升级完成", "全部门店客房已完成床品与隔音升级。", nullptr},
        {"770", 0, "最新优惠", "连住两晚第二晚半价", "活动期间连续入住两晚，第二晚房费享半价。", nullptr},
        {"770", 0, "最新优惠", "早餐买一赠一", "预订含早房型，同行宾客早餐免费。", nullptr},
        {"710", 0, "酒店新闻", "松石酒店(南京河西店)焕新开业", "河西店完成全面焕新，新增家庭房与自助洗衣房。", "7102"},
        {"710", 0, "优惠促销", "秦淮夜游住宿套餐", "入住夫子庙店即赠秦淮河夜游船票两张。", "7101"},
        {"710", 0, "会员活动", "松石会员周末双倍积分", "会员周末入住任意门店，积分翻倍。", nullptr},
        {"720", 0, "酒店新闻", "江汉路店推出江景早餐", "顶层餐厅每日供应热干面、豆皮等武汉早点，可远眺长江。", "7201"},
        {"720", 0, "优惠促销", "光谷店连住三晚85折", "连续入住三晚及以上，房费享85折。", "7202"},
        {"720", 0, "会员活动", "青柏会员生日礼遇", "生日当月入住可获免费房型升级与生日蛋糕。", nullptr},
        {"730", 0, "优惠促销", "古城夜游住宿套餐", "入住钟楼店赠城墙夜游门票两张。", "7301"},
        {"730", 0, "优惠促销", "提前7天预订享85折", "通过官网及手机应用提前7天预订，房费享85折。", nullptr},
        {"730", 0, "优惠促销", "大雁塔店亲子房特惠", "亲子房含双早与大唐不夜城导览图，暑期特惠中。", "7302"},
        {"740", 0, "酒店新闻", "无边泳池夏季开放时间", "夏季起无边泳池开放至22:00，池畔酒吧同步营业。", "7401"},
        {"740", 0, "酒店新闻", "儿童俱乐部全新开放", "为4至12岁的小宾客提供手工、潜水启蒙等免费活动。", "7401"},
        {"740", 0, "优惠促销", "海景房连住三晚送双人晚餐", "连住三晚海景房，赠海鲜自助晚餐两位。", "7401"},
        {"750", 0, "优惠促销", "海景房早鸟价", "提前14天预订海景房，房费享8折。", "7501"},
        {"750", 0, "优惠促销", "崂山一日游套餐", "入住崂山店含早，并赠崂山景区接驳车票。", "7502"},
        {"750", 0, "酒店新闻", "五四广场店啤酒节活动", "啤酒节期间大堂吧每晚供应鲜啤与海鲜小食。", "7501"},
        {"750", 0, "酒店新闻", "崂山店完成客房升级", "全部客房更换新床品，新增观海浴缸。", "7502"},
        {"760", 0, "酒店新闻", "凯沃酒店梅溪湖店开业", "梅溪湖店正式开业，开业当月会员享双倍积分。", "7602"},
        {"760", 0, "优惠促销", "湘味美食节", "全日餐厅推出剁椒鱼头、口味虾等湘菜，住店宾客享8折。", "7601"},
        {"760", 0, "会员活动", "凯沃会员积分兑换季", "积分兑换礼品所需积分限时8折。", nullptr},
        {"780", 0, "酒店新闻", "途悠9软件园店开业", "软件园店开业，提供24小时自助入住。", "7802"},
        {"780", 0, "优惠促销", "鼓浪屿船票套餐", "入住中山路店赠鼓浪屿往返船票一张。", "7801"},
        {"780", 0, "会员活动", "会员日积分翻倍", "每月9日会员入住积分翻倍。", nullptr},
        {"790", 6101, "品牌介绍", "美林酒店集团介绍",
         "美林酒店集团扎根江南，以园林雅居与时令美食待客。旗下美林酒店(无锡太湖店)与美林酒店(无锡崇安寺店)"
         "分处太湖之滨与城市中心，设有湖鲜餐厅、江南茶室与宴会厅，为商务与家庭宾客提供安心舒适的停留。",
         nullptr},
        {"790", 0, "新闻资讯", "太湖店湖鲜宴上新", "太湖三白与时令湖鲜入宴，宴会厅可预订十至三十桌。", "7901"},
        {"790", 0, "新闻资讯", "崇安寺店完成大堂焕新", "大堂融入江南园林元素，新增茶歇区与自助入住机。", "7902"},
        {"790", 0, "新闻资讯", "美林酒店荣获江南精品酒店称号", "感谢每一位宾客的信赖，美林酒店获评年度江南精品酒店。", nullptr},
        {"790", 0, "优惠促销", "太湖湖景房周末特惠", "周末入住湖景房享85折，含双早。", "7901"},
        {"790", 0, "优惠促销", "江南早茶套餐买一赠一", "餐饮预订早茶套餐，两位同行一位免费。", nullptr},
        {"800", 0, "优惠活动", "翠湖观鸥季住宿优惠", "冬季观鸥季入住翠湖店，房费享8折并赠鸥粮。", "8001"},
        {"800", 0, "优惠活动", "滇池湖景房连住特惠", "连住两晚湖景房，第二晚半价。", "8002"},
        {"800", 0, "优惠活动", "芬华会员早餐免费升级", "会员入住可免费升级为云南风味早餐。", nullptr},
        {"810", 0, "优惠促销", "五大道骑行套餐", "入住五大道店赠双人单车半日租用。", "8101"},
        {"810", 0, "优惠促销", "邮轮客专享价", "凭邮轮船票入住滨海店享专享房价。", "8102"},
        {"810", 0, "Tiskel动态", "缇斯克滨海店开业", "滨海店开业，提供邮轮母港接驳服务。", "8102"},
        {"810", 0, "Tiskel动态", "摇一摇赢好礼上线", "登录会员每天可摇三次，赢取房费抵用券与早餐券。", nullptr},
        {"810", 0, "Tiskel动态", "五大道店洋楼下午茶", "每日14:00至17:00，洋楼花园供应英式下午茶。", "8101"},
        {"820", 0, "会员特权", "会员专享行政酒廊", "泽尔金卡会员入住可免费使用行政酒廊。", nullptr},
        {"820", 0, "会员特权", "会员延迟退房至14:00", "会员入住可申请延迟退房至14:00。", nullptr},
        {"820", 0, "合作加盟", "泽尔酒店加盟计划", "面向东北与华北地区招募加盟伙伴，提供品牌、设计与运营支持。", nullptr},
        {"820", 0, "合作加盟", "加盟商培训体系", "加盟伙伴可参加为期四周的店长与服务培训。", nullptr},
        {"820", 0, "优惠活动", "星海广场海景房特惠", "海景房提前7天预订享8折。", "8201"},
        {"820", 0, "优惠活动", "东港夜景套餐", "入住东港店含双早与音乐喷泉观景位。", "8202"},
    };
    for (const CN &n : chainNews) {
        // Continues from the twenty entries above, so the first of these gets 21. The fixed id
        // lies far above the range the counter reaches.
        const int id = n.id ? n.id : ++newsId;
        // Spreads the dates over the last 78 days: id 21 is 42 days old, id 40 is from today and
        // id 41 is two days old.
        const QDate shown = today.addDays(-(id % 40) * 2);
        const QString group = QString::fromUtf8(n.group);
        // The publisher comes from the chain's row in kChains. Unlike above, each of these rows
        // has a picture path.
        m_db.exec(QStringLiteral("INSERT INTO news VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {id, n.hotelId ? QVariant(QString::fromUtf8(n.hotelId)) : QVariant(), group, QString::fromUtf8(n.title),
                   QString::fromUtf8(n.content), QStringLiteral("news/%1.jpg").arg(id), QStringLiteral("zh_CN"),
                   QString::fromUtf8(n.type), dayText(today.addDays(180)), dayText(shown), 0,
                   QString::fromUtf8(lookOf(group)->publisher), dayText(shown) + QStringLiteral(" 10:00:00"), 1});
    }
}

// Writes the gift catalogue and sample applications. The gifts go in first because score and name
// of an application are read back from them.
void Seeder::seedGifts(const QDate &today)
{
    struct G
    {
        // Also names the picture: drawImages saves gifts/<id>.png for each row of the table.
        int id;
        double score;
        const char *name;
    } gifts[] = {{1, 800, "澜庭定制保温杯"}, {2, 1200, "旅行收纳套装"}, {3, 1500, "双人自助早餐券"},
                 {4, 2200, "澜庭香薰礼盒"},  {5, 3000, "免费房型升级券"}, {6, 12000, "免费住一晚"}};
    for (const G &g : gifts)
        m_db.exec(QStringLiteral("INSERT INTO gifts VALUES(?,?,?,?)"),
                  {g.id, g.score, QStringLiteral("gifts/%1.png").arg(g.id), QString::fromUtf8(g.name)});
    // One application of each status for the gold member.
    struct A
    {
        int gift, qty, status, daysAgo;
    } apps[] = {{1, 1, 0, 2}, {3, 1, 1, 10}, {2, 1, 2, 30}, {4, 1, 3, 40}, {1, 2, 4, 60}};
    int id = 300;
    // Handling is dated one day after the application, so daysAgo must be at least 1 for it not to
    // lie in the future. The ids run from 301 to 305.
    for (const A &a : apps) {
        const QString when = dayText(today.addDays(-a.daysAgo)) + QStringLiteral(" 16:00:00");
        const QString later = dayText(today.addDays(-a.daysAgo + 1)) + QStringLiteral(" 10:00:00");
        // The score is for the whole quantity: two pieces of the first gift cost 1600.
        const double score = m_db.scalar(QStringLiteral("SELECT score FROM gifts WHERE id = ?"), {a.gift}).toDouble() * a.qty;
        // The status decides which pairs of time and clerk are filled. Status 1 fills the first
        // pair, 2 the first and second, 3 the third pair and a reason, while 0 and 4 leave them
        // NULL. A change of the statuses has to keep these columns in step.
        m_db.exec(QStringLiteral("INSERT INTO gift_applications VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  {++id, a.gift, m_db.scalar(QStringLiteral("SELECT name FROM gifts WHERE id = ?"), {a.gift}), a.qty, QVariant(),
                   QStringLiteral("2"), QStringLiteral("8800002"), QStringLiteral("zh_CN"), score, when, a.status,
                   a.status == 1 || a.status == 2 ? QVariant(later) : QVariant(),
                   a.status == 1 || a.status == 2 ? QVariant(QStringLiteral("FD01")) : QVariant(),
                   a.status == 2 ? QVariant(later) : QVariant(), a.status == 2 ? QVariant(QStringLiteral("FD01")) : QVariant(),
                   a.status == 3 ? QVariant(later) : QVariant(), a.status == 3 ? QVariant(QStringLiteral("FD01")) : QVariant(),
                   a.status == 3 ? QVariant(QStringLiteral("该礼品暂时缺货")) : QVariant()});
    }
}

namespace {

// Goes by the brand's name and not by the group, so the brand stored in hotels has to be spelled
// as in kChains. A brand that is not found gets the main brand's blue.
QColor brandColor(const QString &brand)
{
    for (const ChainLook &c : kChains)
        if (brand == QString::fromUtf8(c.brand))
            return QColor(c.color);
    if (brand == QStringLiteral("澜庭精选"))
        return QColor(0x8a, 0x6d, 0x3b);
    if (brand == QStringLiteral("栖澜"))
        return QColor(0x2e, 0x7d, 0x6b);
    return QColor(0x1f, 0x4e, 0x79);
}

// The size is in pixels, so the text fits the fixed image sizes whatever the screen's resolution.
// The family covers the Chinese texts; where it is not installed, Qt picks another.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Makes the folder first, because QImage does not create one. With no format given the file's
// suffix decides between PNG and JPEG. The callers go on when a picture could not be written.
bool save(const QImage &img, const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    return img.save(file, nullptr, 85);
}

// Paints a row of towers standing on the lower edge of r. The seed fixes their number, height and
// lit windows, so the same photo looks the same after each run.
void drawBuilding(QPainter &p, const QRectF &r, const QColor &c, quint32 seed)
{
    QRandomGenerator g(seed);
    // Three to five towers share the width evenly.
    const int towers = 3 + int(g.bounded(3));
    const double w = r.width() / towers;
    for (int t = 0; t < towers; ++t) {
        // Between 45 and 95 percent of the given height, so no tower reaches the upper edge.
        const double h = r.height() * (0.45 + g.generateDouble() * 0.5);
        // The tower takes 84 percent of its strip, with 8 percent left free on either side as a
        // gap.
        const QRectF tower(r.left() + t * w + w * 0.08, r.bottom() - h, w * 0.84, h);
        // QColor's factor is in percent: 110 is slightly darker than the brand colour, and each
        // tower to the right adds 15.
        p.fillRect(tower, c.darker(110 + t * 15));
        // Windows of 6 by 8 stand in a grid of 12 by 14, kept off the tower's edges. A window is
        // left out when the draw from 0 to 3 is 0, which is one in four on average.
        for (double y = tower.top() + 8; y < tower.bottom() - 10; y += 14)
            for (double x = tower.left() + 6; x < tower.right() - 8; x += 12)
                if (g.bounded(4) != 0)
                    p.fillRect(QRectF(x, y, 6, 8), QColor(255, 230, 150, 200));
    }
}

} // namespace

// Paints a file for each picture path that the seeded rows hold: logos, hotel photos, room, news
// and gift pictures. Hotels, news and gifts are read from the database, while room pictures come
// from the constant tables. The file names are built here a second time, so they have to match
// those stored by the seed functions.
void Seeder::drawImages(int totalHotels)
{
    Q_UNUSED(totalHotels);
    QDir().mkpath(m_imageDir);
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT hotel_id, name, brand, sort_order FROM hotels ORDER BY sort_order"));
    QList<std::tuple<QString, QString, QString, int>> hotels;
    while (q.next())
        hotels.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()});

    for (const auto &[id, name, brand, order] : hotels) {
        QImage logo(240, 240, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the corners outside the rounded square have to
        // be cleared. They stay transparent in the PNG.
        logo.fill(Qt::transparent);
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(brandColor(brand));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(8, 8, 224, 224), 36, 36);
        p.setPen(QColor(250, 246, 236));
        // Brands of more than two characters get a smaller font, so that they fit the width of
        // 224.
        p.setFont(font(brand.size() > 2 ? 46 : 64, true));
        p.drawText(QRectF(8, 30, 224, 120), Qt::AlignCenter, brand);
        p.setFont(font(24));
        // Takes what stands in the brackets: section cuts behind the first one and chopped removes
        // the closing one. A name without brackets gives an empty text, and the whole name is
        // written instead.
        const QString branch = name.section(QLatin1Char('('), 1).chopped(name.contains(QLatin1Char(')')) ? 1 : 0);
        p.drawText(QRectF(16, 150, 208, 60), Qt::AlignCenter | Qt::TextWordWrap, branch.isEmpty() ? name : branch);
        // The painter must let go of the image before it is saved.
        p.end();
        save(logo, QStringLiteral("%1/hotels/%2/logo.png").arg(m_imageDir, id));

        // Generated hotels share the demo pictures' style but carry no photos; the
        // other chains' hotels have the first three.
        const int photos = order < 12 ? 6 : order >= kChainSortBase ? 3 : 0;
        // The same captions in the same order as in seedContent, so the text on a photo agrees
        // with the name in its row.
        const char *photoNames[] = {"酒店外观", "大堂", "客房", "全日餐厅", "健身中心", "会议室"};
        for (int i = 0; i < photos; ++i) {
            QImage img(640, 427, QImage::Format_RGB32);
            QPainter pp(&img);
            pp.setRenderHint(QPainter::Antialiasing);
            QLinearGradient sky(0, 0, 0, 427);
            const QColor c = brandColor(brand);
            // Each photo moves the hue on by 40 degrees, so one hotel's pictures differ while
            // starting from the brand's colour; the remainder keeps the sum within the colour
            // circle.
            sky.setColorAt(0, QColor::fromHsv((c.hue() + i * 40) % 360, 60, 235));
            sky.setColorAt(1, QColor::fromHsv((c.hue() + i * 40) % 360, 120, 140));
            pp.fillRect(img.rect(), sky);
            // Hotel id times ten plus the index gives each photo a seed of its own and so a
            // different skyline.
            drawBuilding(pp, QRectF(40, 90, 560, 300), c, quint32(id.toInt() * 10 + i));
            // A half-transparent strip keeps the white caption readable over towers and sky.
            pp.fillRect(QRectF(0, 360, 640, 67), QColor(0, 0, 0, 120));
            pp.setPen(Qt::white);
            pp.setFont(font(28, true));
            pp.drawText(QRectF(20, 360, 600, 67), Qt::AlignVCenter | Qt::AlignLeft,
                        name + QStringLiteral(" · ") + QString::fromUtf8(photoNames[i]));
            pp.end();
            // Counts from 1, as the paths in the photos table do.
            save(img, QStringLiteral("%1/hotels/%2/photos/%3.jpg").arg(m_imageDir, id).arg(i + 1));
        }
    }

    // Room pictures, one per brand of 澜庭酒店 and per other chain, and room kind.
    QList<QPair<QString, QString>> brands; // brand, picture key
    // The main chain shares one group, so its three brands are told apart by price level in the
    // key. The names must be spelled as in kHotels.
    for (const char *b : {"澜庭", "澜庭精选", "栖澜"})
        brands.append({QString::fromUtf8(b), roomPictureKey(QString::fromUtf8(b), QString::fromUtf8(groupId))});
    // The other chains have one brand each and take their group as the key.
    for (const ChainLook &c : kChains)
        brands.append({QString::fromUtf8(c.brand), roomPictureKey(QString::fromUtf8(c.brand), QString::fromUtf8(c.groupId))});
    for (const auto &[brand, key] : brands) {
        // Draws the four kinds for each key, including the suite of the budget brand, for which no
        // room type is stored.
        for (const RoomKind &rk : kRoomKinds) {
            QImage img(480, 320, QImage::Format_RGB32);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor c = brandColor(brand);
            p.fillRect(img.rect(), QColor(245, 238, 225));
            p.fillRect(QRectF(0, 0, 480, 200), c.lighter(170));
            p.fillRect(QRectF(300, 30, 150, 120), QColor(180, 215, 240)); // window
            p.setBrush(Qt::white);
            p.setPen(c);
            p.drawRoundedRect(QRectF(40, 150, 240, 90), 10, 10); // bed
            p.setBrush(c);
            p.drawRect(QRectF(40, 130, 240, 30));
            p.setPen(c.darker(150));
            p.setFont(font(30, true));
            p.drawText(QRectF(20, 250, 440, 60), Qt::AlignCenter, brand + QStringLiteral(" ") + QString::fromUtf8(rk.name));
            p.end();
            // Key and code form the same name that seedHotels wrote into room_types, such as
            // 135_SK.jpg.
            save(img, QStringLiteral("%1/rooms/%2_%3.jpg").arg(m_imageDir, key, QString::fromUtf8(rk.code)));
        }
    }

    // News pictures.
    QSqlQuery nq = m_db.exec(QStringLiteral("SELECT id, title, news_type_name FROM news WHERE logo IS NOT NULL"));
    // Rows without a logo are left out by the query, so no file is written for them.
    while (nq.next()) {
        QImage img(640, 360, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const int id = nq.value(0).toInt();
        QLinearGradient bg(0, 0, 640, 360);
        // Multiplying the id by 37 sets neighbouring articles 37 degrees apart on the colour
        // circle. The gradient ends 60 degrees further on.
        bg.setColorAt(0, QColor::fromHsv((id * 37) % 360, 90, 220));
        bg.setColorAt(1, QColor::fromHsv((id * 37 + 60) % 360, 140, 150));
        p.fillRect(img.rect(), bg);
        p.setPen(Qt::white);
        p.setFont(font(26));
        p.drawText(QRectF(30, 30, 580, 40), Qt::AlignLeft, nq.value(2).toString());
        p.setFont(font(40, true));
        // Titles may be long, so they wrap within the lower part of the picture.
        p.drawText(QRectF(30, 100, 580, 220), Qt::AlignLeft | Qt::TextWordWrap, nq.value(1).toString());
        p.end();
        save(img, QStringLiteral("%1/news/%2.jpg").arg(m_imageDir).arg(id));
    }

    // Gift pictures.
    QSqlQuery gq = m_db.exec(QStringLiteral("SELECT id, name FROM gifts"));
    while (gq.next()) {
        QImage img(320, 320, QImage::Format_ARGB32);
        img.fill(QColor(255, 250, 240));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const int id = gq.value(0).toInt();
        // The same idea with steps of 53 degrees: the six gifts run from 53 to 318 and get six
        // different hues.
        const QColor c = QColor::fromHsv((id * 53) % 360, 150, 200);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(80, 70, 160, 130), 12, 12); // box
        p.setBrush(c.darker(140));
        // The two bars cross over the box as a ribbon, so they have to be painted after it.
        p.drawRect(QRectF(150, 70, 20, 130));
        p.drawRect(QRectF(80, 120, 160, 18));
        p.setPen(c.darker(170));
        p.setFont(font(28, true));
        p.drawText(QRectF(10, 220, 300, 80), Qt::AlignCenter | Qt::TextWordWrap, gq.value(1).toString());
        p.end();
        save(img, QStringLiteral("%1/gifts/%2.png").arg(m_imageDir).arg(id));
    }
}
