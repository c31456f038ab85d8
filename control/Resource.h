#pragma once

#define IDB_TOOLBOX 30000
