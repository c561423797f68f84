// The CPU meter: a thread that shows the processor load in field 1 of the
// status bar every 1.2 seconds for the life of the frame.
#pragma once

// Starts the thread (cpuMeterState -1 until it has taken its first reading).
void startCpuMeter();
// Asks the thread to stop (cpuMeterState 99) and waits for it, at most
// 2000 ms; sooner when it has ended.
void stopCpuMeter();
