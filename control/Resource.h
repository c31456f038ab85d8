#pragma once

#define IDB_TOOLBOX 30000

#define IDI_ABOUT 1
#define IDD_ABOUT 100
#define IDC_LABEL1 101
#define IDC_LABEL2 102
#define IDC_LABEL3 103
#define IDC_LABEL4 104
#define IDC_LABEL10 110
#define IDC_COMMAND1 IDCANCEL  // So Esc and the close box press it too.
