// One HTTP request over Windows sockets: connect, send, read until the
// server closes or the reply passes the limit. It has no time-out of its
// own; the caller bounds the whole check.
#pragma once

#include "upgrade/upgrade_check.h"

RawReply exchangeOverSockets(const WebAddress& address);
