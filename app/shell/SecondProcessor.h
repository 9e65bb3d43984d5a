#pragma once
// Whether a second thread can run beside the calling one: the process may use more than one
// processor (its affinity, where the system tells it, else the processors present).
bool secondProcessorFree();
