/*
 * Turns numbers from the game data into display labels. kSlots pairs a label slot with a source: a
 * fixed string table, a text pool segment or a functor that computes the text. BuildLabelProviders
 * visits the source of each row and stores the provider object that ProviderFactory makes for it.
 * A later Label call on that provider checks the value against its count, then indexes the table
 * or pool, or calls the functor with the manager. Providers keep pointers into the pool or to the
 * manager, so both must outlive them.
 */
#include "database/LabelProviders.h"

#include <memory>
#include <variant>

#include "database/GameDataMgr.h"

namespace tavrin {

namespace {

// In these tables the position is the value, so reordering or removing entries would relabel
// existing data. Here 0 gives × and 1 gives ○, while 2 gets null from StrArrayInfo_Ptr.
constexpr const char16_t* kYesNo[] = {u"×", u"○"};
constexpr const char16_t* kSex[] = {u"男", u"女"};
constexpr const char16_t* kGeneralStatus[] = {u"誕生前", u"元服前", u"未発見", u"浪人", u"捕虜",
                                              u"人質",   u"姫",     u"一般",   u"-"};
constexpr const char16_t* kHealth[] = {u"健康", u"負傷", u"病気"};
constexpr const char16_t* kBirthClass[] = {u"武士", u"高家", u"僧侶", u"商人", u"海賊", u"忍者", u"剣豪", u"庶民"};
constexpr const char16_t* kReligion[] = {u"なし", u"仏教", u"一向宗", u"基督教"};
constexpr const char16_t* kCompatibility[] = {u"最良", u"良い", u"普通", u"悪い", u"最悪"};
// Values 6 and 7 share one label, so the text alone can't be turned back into a value. Dropping
// one of them would move every later voice down by one.
constexpr const char16_t* kVoice[] = {u"男性：老齢", u"男性：威厳", u"男性：知勇兼備", u"男性：猪武者", u"男性：謀略",
                                      u"男性：能吏", u"男性：若輩", u"男性：若輩",     u"男性：普通",   u"男性：元気",
                                      u"女性：勇壮", u"女性：上品", u"伝令"};
constexpr const char16_t* kPolicy[] = {u"任意", u"禁止", u"指定"};
constexpr const char16_t* kFocus[] = {u"金钱重视", u"兵粮重视", u"技术重视", u"兵力重视",
                                      u"军马重视", u"铁炮重视", u"兵器重视", u"舰船重视"};
constexpr const char16_t* kMorale[] = {u"通常", u"足止", u"動揺", u"混乱", u"恐慌"};
constexpr const char16_t* kWeather[] = {u"晴", u"曇", u"雨", u"雪"};
constexpr const char16_t* kItemKind[] = {
    u"茶入",   u"茶壺",   u"茶釜",   u"茶碗",   u"花入",   u"茶杓",   u"香炉",   u"水指",   u"刀剣",
    u"槍",     u"名馬",   u"弓",     u"火縄銃", u"管打銃", u"短筒",   u"大筒",   u"具足",   u"兜",
    u"軍旗",   u"剣術書", u"馬術書", u"弓術書", u"砲術書", u"忍術書", u"水軍書", u"建築書", u"農業書",
    u"商業書", u"知識書", u"兵法書", u"軍記物", u"医書",   u"水墨画", u"彩色画", u"菓子",   u"香木"};
constexpr const char16_t* kAppearance[] = {u"未登场", u"登场"};
constexpr const char16_t* kOrigin[] = {u"日本", u"南蛮", u"明国", u"その他"};
// Grades run against the value: 3 gives 八等級 and 10 gives 一等級, so the grade is 11 minus the value.
// Value 0 has an empty label, which is not the same as null.
constexpr const char16_t* kItemGrade[] = {u"",       u"十等級", u"九等級", u"八等級", u"七等級", u"六等級",
                                          u"五等級", u"四等級", u"三等級", u"二等級", u"一等級"};
// Values 0 and 1 both hold an empty label, so the lowest named rank is value 2 and the highest,
// 正一位, is 25.
constexpr const char16_t* kRankLevel[] = {
    u"",         u"",         u"従八位",   u"正八位",   u"従七位下", u"従七位上", u"正七位下",
    u"正七位上", u"従六位下", u"従六位上", u"正六位下", u"正六位上", u"従五位下", u"従五位上",
    u"正五位下", u"正五位上", u"従四位下", u"従四位上", u"正四位下", u"正四位上", u"従三位",
    u"正三位",   u"従二位",   u"正二位",   u"従一位",   u"正一位"};
constexpr const char16_t* kFacilityKind[] = {u"拠点", u"町並", u"施設", u"軍事施設", u"資源",
                                             u"諸勢力", u"その他", u"名所", u"文化"};
constexpr const char16_t* kResource[] = {u"金銭", u"兵糧", u"鉄砲", u"大筒"};
constexpr const char16_t* kTownKind[] = {u"商人町", u"村落", u"武家町", u"匠ノ町１", u"匠ノ町２", u"匠ノ町３"};
// The order is not that of kTownKind: 商人町 is 0 there and 3 here, so a value must be looked up in
// its own table.
constexpr const char16_t* kQuarter[] = {u"农村", u"武家町", u"职人町", u"商人町", u"门前町", u"公家町", u"南蛮町"};
constexpr const char16_t* kCastlePart[] = {u"天守", u"城門", u"塀", u"二の丸"};
constexpr const char16_t* kKeep[] = {u"館", u"御殿", u"三層天守", u"四層天守", u"巨城"};
constexpr const char16_t* kGate[] = {u"かぶき門", u"棟門", u"鉄城門"};
constexpr const char16_t* kWall[] = {u"板塀", u"石垣"};
constexpr const char16_t* kTacticKind[] = {u"足軽", u"騎馬", u"弓", u"鉄砲", u"妨害",
                                           u"回復", u"兵科強化", u"全体強化", u"拠点", u"諸勢力"};
constexpr const char16_t* kTechField[] = {u"足軽", u"騎馬", u"弓", u"鉄砲", u"兵器", u"牧農", u"内政"};
constexpr const char16_t* kAptitude[] = {u"Ｄ", u"Ｃ", u"Ｂ", u"Ａ", u"Ｓ"};
constexpr const char16_t* kOtherForceKind[] = {u"技能众", u"忍者众", u"水军众"};
constexpr const char16_t* kBaseKind[] = {u"城", u"馆", u"馆", u"御坊", u"御所", u"港"};
constexpr const char16_t* kForceGrade[] = {u"大名", u"大大名", u"最高位"};
// Starts at Ｃ, where kAptitude starts at Ｄ, so the same letter has a different value: Ａ is 2 here
// and 3 there.
constexpr const char16_t* kGradeCToS[] = {u"Ｃ", u"Ｂ", u"Ａ", u"Ｓ"};
constexpr const char16_t* kEvent[] = {u"豊作", u"凶作", u"豪雪", u"洪水", u"疫病", u"台風", u"地震", u"一揆"};
constexpr const char16_t* kTacticClass[] = {u"一般", u"魔鬼", u"理论", u"相传", u"独门"};
constexpr const char16_t* kCultureFamily[] = {u"武家", u"公家", u"寺社", u"南蛮"};
constexpr const char16_t* kAddRemove[] = {u"添加", u"删除"};
constexpr const char16_t* kPeopleList[] = {u"元服前", u"未知1", u"未知2", u"姬"};
constexpr const char16_t* kServiceState[] = {u"现任", u"捕虏", u"浪人", u"未武将"};
constexpr const char16_t* kImportCategory[] = {u"地方信息", u"国信息",   u"郡信息",   u"城郭信息", u"役职信息",
                                               u"官位信息", u"设施信息", u"兵种信息", u"战法信息", u"技术信息",
                                               u"物品信息", u"改名信息", u"文化信息"};

enum class Functor : uint8_t { CharName, MForceName, Digit };

using SlotSource = std::variant< std::span<const char16_t* const>, TextSegment, Functor>;

using TS = TextSegment;

// An array given as the source becomes a span that carries its length, so a label added to a table
// raises the provider's count without further change.
struct SlotRow {
    LabelSlot slot;
    SlotSource source;
};

using L = LabelSlot;

// What each label slot holds.
const SlotRow kSlots[] = {
    {L::YesNo, kYesNo},
    {L::GeneralIndexName, Functor::CharName},
    {L::GeneralName, TS::GeneralFullName},
    {L::Sex, kSex},
    {L::GeneralStatus, kGeneralStatus},
    {L::Health, kHealth},
    {L::BirthClass, kBirthClass},
    {L::Religion, kReligion},
    {L::Compatibility, kCompatibility},
    {L::Voice, kVoice},
    {L::RenameName, TS::RenameFullName},
    {L::ForceName, TS::ForceName},
    {L::CorpsName, Functor::MForceName},
    {L::Policy, kPolicy},
    {L::Focus, kFocus},
    {L::BaseName, TS::BaseName},
    {L::Morale, kMorale},
    {L::RegionName, TS::RegionName},
    {L::Weather, kWeather},
    {L::ProvinceName, TS::ProvinceName},
    {L::DistrictName, TS::DistrictName},
    {L::ItemName, TS::ItemName},
    {L::ItemDescription, TS::ItemDescription},
    {L::ItemKind, kItemKind},
    {L::Appearance, kAppearance},
    {L::Origin, kOrigin},
    {L::ItemGrade, kItemGrade},
    {L::CourtRankName, TS::CourtRankName},
    {L::RankLevel, kRankLevel},
    {L::OfficeName, TS::OfficeName},
    {L::FacilityName, TS::FacilityName},
    {L::FacilityDescription, TS::FacilityDescription},
    {L::FacilityKind, kFacilityKind},
    {L::Resource, kResource},
    {L::TownKind, kTownKind},
    {L::Quarter, kQuarter},
    {L::CastleTypeName, TS::CastleTypeName},
    {L::CastleTypeDescription, TS::CastleTypeDescription},
    {L::CastlePart, kCastlePart},
    {L::Keep, kKeep},
    {L::Gate, kGate},
    {L::Wall, kWall},
    {L::TroopTypeName, TS::TroopTypeName},
    {L::TroopTypeDescription, TS::TroopTypeDescription},
    {L::TacticName, TS::TacticName},
    {L::TacticDescription, TS::TacticDescription},
    {L::TacticKind, kTacticKind},
    {L::TechnologyName, TS::TechnologyName},
    {L::TechnologyDescription, TS::TechnologyDescription},
    {L::TechField, kTechField},
    {L::Aptitude, kAptitude},
    {L::OtherForceName, TS::OtherForceName},
    {L::OtherForceDescription, TS::OtherForceDescription},
    {L::OtherForceKind, kOtherForceKind},
    {L::CultureName, TS::CultureName},
    {L::CultureDescription, TS::CultureDescription},
    {L::BaseKind, kBaseKind},
    {L::ForceGrade, kForceGrade},
    {L::GradeCToS, kGradeCToS},
    {L::Event, kEvent},
    {L::TacticClass, kTacticClass},
    {L::CultureFamily, kCultureFamily},
    {L::AddRemove, kAddRemove},
    {L::PeopleList, kPeopleList},
    {L::ServiceState, kServiceState},
    {L::Digit, Functor::Digit},
    {L::ImportCategory, kImportCategory},
};

template <uint32_t N>
std::unique_ptr<StrArrayInfoBase> PoolProviderOfStride(const char16_t* start, uint32_t count) {
    return std::make_unique<StrArrayInfo_Array<N>>(start, count);
}

// The stride is a template argument and must be known at compile time, so the switch maps the
// run-time stride to an instantiation. A segment with a new stride needs its own case.
std::unique_ptr<StrArrayInfoBase> MakePoolProvider(TextPool& pool, TextSegment segment) {
    const TextSegmentInfo& s = SegmentInfo(segment);
    // The provider keeps this address, so it shows later edits to the pool text but would dangle
    // if the pool's storage moved.
    const char16_t* start = pool.Data() + s.start;
    switch (s.stride) {
        case 7: return PoolProviderOfStride<7>(start, s.slotCount);
        case 9: return PoolProviderOfStride<9>(start, s.slotCount);
        case 11: return PoolProviderOfStride<11>(start, s.slotCount);
        case 13: return PoolProviderOfStride<13>(start, s.slotCount);
        case 15: return PoolProviderOfStride<15>(start, s.slotCount);
        case 21: return PoolProviderOfStride<21>(start, s.slotCount);
        case 37: return PoolProviderOfStride<37>(start, s.slotCount);
        case 39: return PoolProviderOfStride<39>(start, s.slotCount);
        case 41: return PoolProviderOfStride<41>(start, s.slotCount);
        case 43: return PoolProviderOfStride<43>(start, s.slotCount);
        case 49: return PoolProviderOfStride<49>(start, s.slotCount);
        case 153: return PoolProviderOfStride<153>(start, s.slotCount);
        // An unlisted stride leaves a null provider in the label slot.
        default: return nullptr;
    }
}

std::unique_ptr<StrArrayInfoBase> MakeFunctorProvider(CGameDataMgr& mgr, Functor f) {
    switch (f) {
        case Functor::CharName: return std::make_unique<StrArrayInfo_Fun<GameStrFunctor_CharName>>(&mgr);
        case Functor::MForceName: return std::make_unique<StrArrayInfo_Fun<GameStrFunctor_MForceName>>(&mgr);
        case Functor::Digit: return std::make_unique<StrArrayInfo_Fun<GameStrFunctor_Digit>>(&mgr);
    }
    return nullptr;
}

// The overload is chosen by the type the row's variant holds; a type added to SlotSource without
// an overload here fails to compile.
struct ProviderFactory {
    CGameDataMgr& mgr;

    std::unique_ptr<StrArrayInfoBase> operator()(std::span<const char16_t* const> labels) const {
        return std::make_unique<StrArrayInfo_Ptr>(labels);
    }
    std::unique_ptr<StrArrayInfoBase> operator()(TextSegment segment) const {
        return MakePoolProvider(mgr.Pool(), segment);
    }
    std::unique_ptr<StrArrayInfoBase> operator()(Functor f) const { return MakeFunctorProvider(mgr, f); }
};

// Runs once, as the provider is built, and answers 0 for an empty table. For kPeopleList the
// widths are 6, 5, 5 and 2, so MaxLength is 6.
int32_t LongestLabel(std::span<const char16_t* const> labels) {
    int32_t longest = 0;
    for (const char16_t* label : labels) longest = std::max(longest, LabelDisplayWidth(label));
    return longest;
}

}  // namespace

int32_t LabelDisplayWidth(const char16_t* text) {
    int32_t width = 0;
    // Counts UTF-16 units, so × (code 215) counts 2 and a character stored as a surrogate pair
    // counts 4. The text must be non-null and end in a zero.
    for (; *text != 0; ++text) width += *text >= 128 ? 2 : 1;
    return width;
}

// Only the address of the span's data is kept, so the string table must outlive the provider; the
// constexpr tables above last for the whole run.
StrArrayInfo_Ptr::StrArrayInfo_Ptr(std::span<const char16_t* const> labels)
    : StrArrayInfoBase(static_cast<uint32_t>(labels.size()), LongestLabel(labels)), labels_(labels.data()) {}

const char16_t* GameStrFunctor_CharName::operator()(CGameDataMgr& mgr, uint32_t value) const {
    return mgr.IndexLabel(value);
}

const char16_t* GameStrFunctor_MForceName::operator()(CGameDataMgr& mgr, uint32_t value) const {
    // Count covers all 100 values whether or not a corps is in use, so a value below it can still
    // get null here.
    if (!mgr.IsRecordValid(kCorps, value)) return nullptr;
    const char16_t* text = nullptr;
    mgr.CorpsLabel(value, text);
    return text;
}

const char16_t* GameStrFunctor_Digit::operator()(CGameDataMgr& mgr, uint32_t value) const {
    const char16_t* text = nullptr;
    mgr.NumberText(value, text);
    return text;
}

void CGameDataMgr::BuildLabelProviders() {
    providersBuilt_ = true;
    for (const SlotRow& row : kSlots) {
        // Assigning destroys any provider the slot held, so pointers to the old ones end with a
        // second build. Slots without a row keep what they had.
        providers_[SlotIndex(row.slot)] = std::visit(ProviderFactory{*this}, row.source);
    }
}

}  // namespace tavrin
