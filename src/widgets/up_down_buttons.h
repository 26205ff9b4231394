#pragma once

#include "widgets/button_array.h"

namespace hextale {

/// The page arrows "up" and "down", which the wheel also triggers. An arrow that has no page to
/// turn to is hidden.
class CUpDownButtons {
 public:
  enum Arrow { kUp, kDown };

  explicit CUpDownButtons(const CSettingsView& settings, const CPicture* background = nullptr);

  /// Pages count from 0 and are kept below the count.
  int GetPage() const { return page_; }
  void SetPage(int page);
  int GetPageMax() const { return pageCount_; }
  void SetPageMax(int count);

  void SetPosition(Point up, Point down);
  void SetBackground(const CPicture* background);
  void UseSharedPictures(int firstSlot) { arrows_.UseSharedPictures(firstSlot); }
  void LoadPictures() { arrows_.LoadPictures(); }

  void Reset() { arrows_.Reset(); }
  /// A click carries the arrow. A decision has turned the page, and carries the new one.
  ButtonCode Calc(const CInputContext& input);
  void Idle() { arrows_.Idle(); }
  void Print();

  bool IsPressed() const { return arrows_.IsPressed(); }

 private:
  void HideUselessArrows();

  CButtonArray arrows_;
  int page_ = 0;
  int pageCount_ = 2;
};

/// A screen's back button and page arrows as one widget. It borrows them, and either may be absent.
class CBackUpDownButtons {
 public:
  /// The value of a decision for the back button; a page turn gives the new page + 1.
  static constexpr int kBack = 0;

  CBackUpDownButtons(CButton* back, CUpDownButtons* pager) : back_(back), pager_(pager) {}

  int GetPage() const { return pager_ ? pager_->GetPage() : 0; }
  void SetPage(int page);
  int GetPageMax() const { return pager_ ? pager_->GetPageMax() : 1; }
  void SetPageMax(int count);

  void Reset();
  ButtonCode Calc(const CInputContext& input);
  void Idle();
  void Print();

 private:
  ButtonCode CalcPager(const CInputContext& input);

  CButton* back_;
  CUpDownButtons* pager_;
};

}  // namespace hextale
