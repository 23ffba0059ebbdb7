/*
 * Defines the logging category for received frames, with debug output disabled by default.
 */
#include "link/linklogging.h"

Q_LOGGING_CATEGORY(lcLinkFrames, "orv.link.frames", QtInfoMsg)
