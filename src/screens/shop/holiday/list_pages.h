// The three pages that are lists of claims: the month's logins, the day's tasks and the exchange.
#pragma once

#include <optional>

#include "engine/table.h"
#include "screens/shop/claim_row.h"
#include "screens/shop/holiday/page.h"

namespace screens::shop {

// A tap anywhere in the column of buttons is for the row under it.
class ListPage : public Page {
 public:
  explicit ListPage(HolidayView& view);

 protected:
  virtual int rowCount() const = 0;
  virtual ClaimState stateOf(int row) const = 0;
  // The row has its ground already.
  virtual void buildRow(Node& cell, int row) const = 0;
  // Only for a row that can be claimed.
  virtual void claim(int row) = 0;

  void refresh() { list_table_.refresh(); }

 private:
  void showState() override;
  void onScreenPress(Point /*at*/) override { touched_row_.reset(); }
  void onScreenTap(Point at) override;

  int rows_ = 0;
  Table& list_table_;
  std::optional<int> touched_row_;
};

class LoginPage : public ListPage {
 public:
  using ListPage::ListPage;

 private:
  int rowCount() const override;
  ClaimState stateOf(int row) const override;
  void buildRow(Node& cell, int row) const override;
  void claim(int row) override;
};

class TasksPage : public ListPage {
 public:
  using ListPage::ListPage;

 private:
  int rowCount() const override;
  ClaimState stateOf(int row) const override;
  void buildRow(Node& cell, int row) const override;
  void claim(int row) override;
  void myUpdate() override;
};

class ExchangePage : public ListPage {
 public:
  using ListPage::ListPage;

 private:
  int rowCount() const override;
  ClaimState stateOf(int row) const override;
  void buildRow(Node& cell, int row) const override;
  void claim(int row) override;
  void myUpdate() override;
};

}  // namespace screens::shop
