/*
 * Holds the script's variables by number and gives the engine access to the ones it knows by name.
 * CreateVariables must run first, since the other methods go through the state it makes. Plain
 * variables are stored values, while GetSystemVar first looks for a function bound to the number,
 * so that the clock, the mouse or the calendar is read at the moment of asking. The global
 * variables are copied in from the system file at the start, and StoreGlobalVariables copies them
 * back.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/arithmetic.h"
#include "base/random.h"
#include "core/engine/common_game.h"
#include "core/engine/variable_state.h"
#include "core/save/system_file.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace hextale {
namespace {

constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr int kDaysInWeek = 7;
constexpr int kExtraOptionVariables = 5;

/// A date is its month times this, plus its day.
constexpr int kDateBase = 100;
constexpr int kHolidays[] = {101, 110, 211, 320,  429,  503,  504, 505,
                             720, 915, 923, 1009, 1103, 1123, 1223};

/// 0 to 9999. The generator's top values are drawn again, or they would favour the low results.
int DrawScriptRandom() {
  constexpr int kRange = 10000;
  constexpr int kMaxRedraws = 50;
  int value = Random();
  // The limit on redraws ends the loop whatever the generator gives; after it, the last value is
  // taken as it is.
  for (int i = 0; i < kMaxRedraws && value >= 3 * kRange; ++i) value = Random();
  return value % kRange;
}

int DayOfWeekInYear(int64_t year, int64_t month, int day) {
  // Counted from March, so that a leap day comes last.
  if (month <= 2) {
    --year;
    month += 12;
  }
  // For 1 January 2000, year is 1999 and month 13, so the sum is 1999 + 35 + 4 + 499 + 1 - 19 =
  // 2519, which leaves 6, a Saturday.
  return Wrap(year + (13 * month + 8) / 5 + year / 400 + year / 4 + day - year / 100, kDaysInWeek);
}

/// In a leap year that begins on a Saturday.
int DayOfWeekWithoutYear(int month, int day) {
  // The weekday of the first of each month, with Sunday as 0. For 25 December, 5 + 25 - 1 = 29
  // leaves 1, a Monday.
  constexpr int kFirstDays[] = {6, 2, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
  // A month outside 1 to 12, as in a date still at 0, gives Sunday, which IsHoliday then counts as
  // a holiday.
  if (!InRange(month - 1, std::size(kFirstDays))) return kSunday;
  return Wrap(kFirstDays[month - 1] + day - 1, kDaysInWeek);
}

}  // namespace

void CCommonGame::CreateVariables() {
  variables_ = std::make_unique<VariableState>();
  std::ranges::copy(systemFile_.GetGlobalVariables(),
                    variables_->values.begin() + kGlobalVariables.first);
  // Without a script there are no names to load, and so nothing to look up or bind.
  if (settings_.GetFlag("noScriptFlag")) return;
  variables_->names.Load();
  // The numbers of date and year must be known before the two are set below.
  LookUpSystemVariables();
  SetVar(variables_->date, 101);
  SetVar(variables_->year, 2000);
}

void CCommonGame::LookUpSystemVariables() {
  variables_->date = GetVariableIndex("date");
  variables_->year = GetVariableIndex("year");
  variables_->listenBgmMode = GetVariableIndex("listenbgmmode");
  variables_->listenBgmNumber = GetVariableIndex("listenbgmnumber");

  const auto bind = [this](std::string_view name, std::function<int32_t()> read) {
    const int number = GetVariableIndex(name);
    // A name the script does not declare has no number and is left out. If two names share a
    // number, the first one bound stays.
    if (number >= 0) variables_->computed.emplace(number, std::move(read));
  };
  // Drawn at the time of reading, so two reads in a row may differ.
  bind("rnd", DrawScriptRandom);
  bind("week", [this] { return GetDayOfWeek(GetGameDate()); });
  bind("holiday", [this] { return IsHoliday(GetGameDate()); });

  constexpr std::pair<const char*, int32_t LocalTime::*> kTimeParts[] = {
      {"systemyear", &LocalTime::year},      {"systemmonth", &LocalTime::month},
      {"systemday", &LocalTime::day},        {"systemhour", &LocalTime::hour},
      {"systemminute", &LocalTime::minute},  {"systemsecond", &LocalTime::second},
      {"systemweek", &LocalTime::dayOfWeek}, {"systemmillisecond", &LocalTime::millisecond}};
  for (const auto& part : kTimeParts) {
    // The function runs long after this loop has ended, so it keeps its own copy of the field
    // pointer.
    bind(part.first, [field = part.second] { return GetClock().GetLocalTime().*field; });
  }

  bind("mode", [this] { return GetCurrentMode(); });
  bind("direct3d", [] { return 2; });
  bind("pixelshader", [] { return 0; });
  bind("vertexshader", [] { return 0; });

  bind("mousex", [this] { return input_.mouse.GetPosition().x; });
  bind("mousey", [this] { return input_.mouse.GetPosition().y; });
  bind("wheel", [this] { return input_.mouse.GetWheel(); });
  for (const MouseButton button : {kLeftButton, kRightButton, kMiddleButton}) {
    // The script's names count buttons from 1, one above the enum value.
    const int n = button + 1;
    bind(fmt::format("trig{}", n), [=, this] { return input_.mouse.IsHeld(button); });
    bind(fmt::format("click{}", n), [=, this] { return input_.mouse.IsClicked(button); });
  }

  for (int i = 0; i < kExtraOptionVariables; ++i) {
    const int n = i + 1;
    bind(fmt::format("expmode{}", n), [=, this] { return GetConfig(GetExtraOptionType(i)); });
    bind(fmt::format("expcheck{}", n), [=, this] { return GetConfig(GetExtraCheckType(i)); });
  }
}

int32_t CCommonGame::GetVar(int number) const {
  if (kAllVariables.Contains(number)) return variables_->values[number];
  // A number with the immediate bit set is no index but a value in itself: the bit plus 5 reads as
  // 5. Other numbers out of range read as 0.
  return number & kImmediateVariableBit ? number & (kImmediateVariableBit - 1) : 0;
}

int32_t CCommonGame::GetSystemVar(int number) {
  const auto computed = variables_->computed.find(number);
  return computed == variables_->computed.end() ? GetVar(number) : computed->second();
}

void CCommonGame::SetVar(int number, int32_t value) {
  // A write to a number outside the variables is dropped, immediate values included.
  if (kAllVariables.Contains(number)) variables_->values[number] = value;
}

int CCommonGame::GetVariableIndex(std::string_view name) const {
  return variables_->names.FindIndex(name);
}

// The negative number of a missing variable must be caught before GetVar, which would find the
// immediate bit set in it and return a large value.
int32_t CCommonGame::GetVarOrZero(int number) const { return number < 0 ? 0 : GetVar(number); }

int CCommonGame::GetGameDate() const { return GetVarOrZero(variables_->date); }

int CCommonGame::GetDayOfWeek(int date) const {
  // Date 1225 splits into month 12 and day 25.
  const int month = date / kDateBase;
  const int day = date % kDateBase;
  // A script without a year variable gets the fixed calendar.
  if (variables_->year < 0) return DayOfWeekWithoutYear(month, day);
  return DayOfWeekInYear(GetVar(variables_->year), month, day);
}

bool CCommonGame::IsHoliday(int date) const {
  const int day = GetDayOfWeek(date);
  return day == kSunday || day == kSaturday || std::ranges::count(kHolidays, date) > 0;
}

void CCommonGame::SetListenBgmVariables(int mode, int number) {
  SetVar(variables_->listenBgmMode, mode);
  SetVar(variables_->listenBgmNumber, number);
}

void CCommonGame::ClearStoryVariables() {
  for (const VariableRange range : kStoryVariables) {
    std::fill_n(variables_->values.begin() + range.first, range.count, 0);
  }
}

void CCommonGame::StoreGlobalVariables() {
  std::copy_n(variables_->values.begin() + kGlobalVariables.first, kGlobalVariables.count,
              systemFile_.GetGlobalVariables().begin());
}

}  // namespace hextale
