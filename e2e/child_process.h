#pragma once

class QProcess;

// The child is told to end when this test program dies, even when it is killed itself (a timeout
// of the test runner), so no X server or editor outlives the test, and the X server still removes
// its socket and lock file. Call before starting the process.
void DieWithParent(QProcess& process);

// Asks the child to end, and kills it when it does not end soon.
void Stop(QProcess& process);
