#pragma once

// The upgrade controller's requests to the boot-loader worker, and the
// worker's states, which it also reports back. The numbers travel in signals
// and in the debug output, so they are fixed.

enum Upgrade_Event {
    UPGRADE_EVENT_IDLE = 0,
    UPGRADE_EVENT_GET_INFO = 1,
    UPGRADE_EVENT_CLOSE_PORT = 2,
    UPGRADE_EVENT_LOAD_FILE = 3,
    UPGRADE_EVENT_START = 4,
};

enum Upgrade_State {
    UPGRADE_STATE_IDLE = 0,
    UPGRADE_STATE_GET_INFO = 1,
    UPGRADE_STATE_INFO_RECEIVED = 2,
    UPGRADE_STATE_LOAD_FILE = 3,
    UPGRADE_STATE_FILE_LOADED = 4,
    UPGRADE_STATE_START = 5,
    UPGRADE_STATE_SEND_BLOCK = 6,
    UPGRADE_STATE_BOARD_FINISH = 7,
    UPGRADE_STATE_BOARD_DONE = 8,
    UPGRADE_STATE_NEXT_BOARD = 9,
    UPGRADE_STATE_ALL_VERSION = 10,
    UPGRADE_STATE_SUCCESS = 11,
    UPGRADE_STATE_FAILED = 12,
};
