#pragma once

class EmulatorDevice;

// Gives the device every command family it speaks. This is the one place
// where families are registered: a new command family is one more line here.
void installCommandFamilies(EmulatorDevice &device);
