// The bevel button's method rows by the declarations the host calls them by, for the tests
// and the scaling benchmark.
#pragma once

namespace bevel_methods {

const char kDeleteAllRows[] = "DeleteAllRows";
const char kAddRow[] = "AddRow(text As String)";
const char kAddSeparator[] = "AddSeparator";
const char kRemoveRow[] = "RemoveRow(row As Integer)";
const char kInsertRow[] = "InsertRow(row As Integer, text As String)";
const char kList[] = "List(row As Integer) As String";
const char kAddReceiver[] = "addActionNotificationReceiver(receiver As actionNotificationReceiver)";
const char kRemoveReceiver[] = "removeActionNotificationReceiver(receiver As actionNotificationReceiver)";

}  // namespace bevel_methods
