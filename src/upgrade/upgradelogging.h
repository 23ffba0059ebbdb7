#pragma once

#include <QLoggingCategory>

// Lines written for every block of an upgrade (its frame in hexadecimal, the
// counters): thousands per upgrade, so off unless asked for with
// QT_LOGGING_RULES="orv.upgrade.blocks.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcUpgradeBlocks)
