#pragma once

class QQmlApplicationEngine;

// Start-up measurement hook. When the environment variable
// ORV_EXIT_AFTER_FIRST_FRAME holds a positive number of milliseconds, the
// program writes the line "First frame shown" to the debug output as soon as
// the main window has put its first frame on screen, and quits that many
// milliseconds later through the normal exit path: ORV_EXIT_AFTER_FIRST_FRAME=1
// quits at once, =3000 stays idle for three seconds first. Unset, empty or
// 0: no effect.
void quitAfterFirstFrameIfRequested(QQmlApplicationEngine &engine);
