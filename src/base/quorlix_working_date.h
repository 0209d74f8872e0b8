// The working date the user sees against the one stored for the server user
// (one per user, shared by every run of the program). Another run may change
// the stored date while this one still shows the old day; a posting must not
// silently use a day the user does not see. The main window tells which date
// it shows; a posting asks confirm() first.
#pragma once

#include <QDate>
#include <functional>

class QWidget;

namespace QuorlixWorkingDate {

// The date shown to the user; invalid (no window shows one) checks nothing.
void setShown(const QDate &date);
QDate shown();
// How a date chosen in confirm() comes to be shown (the main window's field).
void setShowHook(const std::function<void(const QDate &)> &show);

// The stored working date (invalid when none or the read failed).
QDate stored();

// Before a posting: true when the stored date is the one shown (or nothing is
// shown). When another run changed it, the user chooses the day to post on:
// the one shown (stored again) or the new one (shown from now on); false
// when the user cancels or the chosen date cannot be stored (both told).
bool confirm(QWidget *parent);

} // namespace QuorlixWorkingDate
