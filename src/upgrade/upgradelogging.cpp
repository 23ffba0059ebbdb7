/*
 * Defines the block log category; debug lines stay off by default.
 */
#include "upgrade/upgradelogging.h"

Q_LOGGING_CATEGORY(lcUpgradeBlocks, "orv.upgrade.blocks", QtInfoMsg)
