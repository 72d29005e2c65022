#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "samplegen/SampleRandom.h"

namespace tavrin::samplegen {

// Characters the sample's names are made of: each exists in Big5, Shift-JIS and GBK and
// converts back to itself in both game languages.
namespace chars {
inline constexpr std::u16string_view kPlaceFirst = u"山川木林森石原井上中大小高長松竹杉村本野谷岡島宮藤池橋江坂北南東西前今吉安平金岩浦津尾堀織真千久永佐多加伊志宇美白赤青玉雲花春秋朝夕";
inline constexpr std::u16string_view kPlaceSecond = u"田川木林野谷岡島崎宮藤池橋江坂村本井原山尾口元平浦津森石門倉堀見波賀美多部磨濃勢前後";
inline constexpr std::u16string_view kFamilyFirst = u"山田川木林森石原井上中大小高長松竹杉村本野谷岡島宮藤池橋江坂北南東西前今吉安平金岩浦津尾堀織真千久永佐多加伊志宇";
inline constexpr std::u16string_view kFamilySecond = u"田川木林野谷岡島崎宮藤池橋江坂村本井原山尾口部元平浦津森石門倉堀見波賀美多";
inline constexpr std::u16string_view kMaleGiven = u"信勝義秀直利成政宗重景輝綱家康晴則昌時盛虎龍鷹雅孝兼貞胤晃忠清正元光明太長久永守和武文高";
inline constexpr std::u16string_view kFemaleFirst = u"花雪月星雲春夏秋冬朝夕玉千美和清明光葉草梅松竹真久永";
inline constexpr std::u16string_view kFemaleSecond = u"子代美葉花江野世乃";
inline constexpr std::u16string_view kNumerals = u"一二三四五六七八九十";
}  // namespace chars

// A name of `count` characters, the first from `first`, the others from `rest`, none repeated.
std::u16string Compose(SampleRandom& rng, std::u16string_view first, std::u16string_view rest, uint32_t count = 2);

std::u16string PlaceName(SampleRandom& rng);
std::u16string FamilyName(SampleRandom& rng);
std::u16string GivenName(SampleRandom& rng, bool female);

// Cut to what a game text field of `width` bytes holds with its terminator
// (two bytes for every character outside ASCII).
std::u16string FitToWidth(std::u16string_view text, uint32_t width);

// Hands out names that were not handed out before, as far as a few tries allow.
class UniqueNames {
public:
    template <class Make>
    std::u16string Next(Make make) {
        std::u16string name = make();
        for (int tries = 0; tries < 200 && used_.count(name) != 0; ++tries) name = make();
        used_.insert(name);
        return name;
    }

private:
    std::set<std::u16string> used_;
};

}  // namespace tavrin::samplegen
