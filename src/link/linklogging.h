#pragma once

#include <QLoggingCategory>

// A line for every frame the link receives: a device that sends its monitor
// report, or one that floods, produces tens of thousands a minute, so the
// category is off unless asked for with
// QT_LOGGING_RULES="orv.link.frames.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcLinkFrames)
