// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Horlo developers
// A session manager of the X session management protocol (XSMP), as KDE's,
// Xfce's and GNOME's on X11 are, reduced to what a logout does: clients
// register, and on SIGUSR1 every client is asked to save itself for a
// shutdown (interaction allowed, granted at once when asked for), and once
// all have answered, told to die. How long an answer may take is the
// test's to judge.
//
//   session_manager
//       prints "SESSION_MANAGER=<address>" once it listens, then one line
//       per event, each "<ms since the start> <event>":
//         registered <client id>
//         save-yourself sent | interact granted | phase 2 granted
//         save-yourself done (success|failure)
//         die sent | closed
//       Ends on SIGTERM or SIGINT.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

struct Client {
    SmsConn connection = nullptr;
    bool registered = false;
    bool saving = false;
};

std::vector<Client*> clients;
std::vector<IceConn> connections;
int signalPipe[2] = {-1, -1};
bool loggingOut = false;

long NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000 + t.tv_nsec / 1'000'000;
}

const long startMs = NowMs();

void Report(const char* event, const char* detail = "")
{
    std::printf("%ld %s%s%s\n", NowMs() - startMs, event, *detail ? " " : "", detail);
    std::fflush(stdout);
}

void OnSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

void DieWhenAllAnswered()
{
    if (std::any_of(clients.begin(), clients.end(), [](const Client* c) { return c->saving; }))
        return;
    loggingOut = false;
    for (Client* c : clients)
        if (c->registered)
            SmsDie(c->connection);
    Report("die sent");
}

void Logout()
{
    for (Client* c : clients) {
        if (!c->registered)
            continue;
        c->saving = true;
        SmsSaveYourself(c->connection, SmSaveGlobal, True, SmInteractStyleAny, False);
    }
    Report("save-yourself sent");
    loggingOut = true;
    DieWhenAllAnswered();
}

// The client callbacks: the client's record comes as the manager data.
Status RegisterClient(SmsConn connection, SmPointer data, char* previousId)
{
    auto* client = static_cast<Client*>(data);
    char* id = SmsGenerateClientID(connection);
    const Status accepted = SmsRegisterClientReply(connection, id);
    client->registered = true;
    Report("registered", id ? id : "");
    // The protocol asks a new client for a first, local save at once.
    if (!previousId)
        SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
    std::free(id);
    std::free(previousId);
    return accepted;
}

void InteractRequest(SmsConn connection, SmPointer, int)
{
    SmsInteract(connection);
    Report("interact granted");
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn connection, SmPointer)
{
    SmsSaveYourselfPhase2(connection);
    Report("phase 2 granted");
}

void SaveYourselfDone(SmsConn, SmPointer data, Bool success)
{
    auto* client = static_cast<Client*>(data);
    if (!client->saving)
        return;  // the first, local save
    client->saving = false;
    Report("save-yourself done", success ? "success" : "failure");
    DieWhenAllAnswered();
}

// The client's session ends, closed by the client or broken: a logout
// waits for it no longer.
void EndClient(Client* client)
{
    IceConn ice = SmsGetIceConnection(client->connection);
    SmsCleanUp(client->connection);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    Report("closed");
    std::erase(clients, client);
    delete client;
    if (loggingOut)
        DieWhenAllAnswered();
}

void CloseConnection(SmsConn, SmPointer data, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    EndClient(static_cast<Client*>(data));
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

Status NewClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    auto* client = new Client{connection};
    clients.push_back(client);
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
            | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
            | SmsGetPropertiesProcMask;
    callbacks->register_client = {RegisterClient, client};
    callbacks->interact_request = {InteractRequest, client};
    callbacks->interact_done = {InteractDone, client};
    callbacks->save_yourself_request = {SaveYourselfRequest, client};
    callbacks->save_yourself_phase2_request = {SaveYourselfPhase2Request, client};
    callbacks->save_yourself_done = {SaveYourselfDone, client};
    callbacks->close_connection = {CloseConnection, client};
    callbacks->set_properties = {SetProperties, client};
    callbacks->delete_properties = {DeleteProperties, client};
    callbacks->get_properties = {GetProperties, client};
    return 1;
}

// Only clients on this machine: the address also names TCP ports, open
// to the network, which a session of the user's own does not need.
Bool LocalHost(char* host)
{
    return host && std::strncmp(host, "local/", 6) == 0 ? True : False;
}

void WatchConnection(IceConn connection, IcePointer, Bool opening, IcePointer*)
{
    if (opening)
        connections.push_back(connection);
    else
        std::erase(connections, connection);
}

// libICE's own handler ends the whole process; IceProcessMessages then
// reports the error instead.
void IgnoreIoError(IceConn) {}

// A connection that broke, with or without a client's session on it.
void DropBroken(IceConn connection)
{
    const auto client = std::find_if(clients.begin(), clients.end(), [connection](const Client* c) {
        return SmsGetIceConnection(c->connection) == connection;
    });
    if (client != clients.end()) {
        EndClient(*client);
    } else {
        IceSetShutdownNegotiation(connection, False);
        IceCloseConnection(connection);
    }
}

}  // namespace

int main()
{
    char error[256] = "";
    if (!SmsInitialize("Horlo tests", "1.0", NewClient, nullptr, LocalHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], LocalHost);
    IceAddConnectionWatch(WatchConnection, nullptr);
    IceSetIOErrorHandler(IgnoreIoError);
    if (pipe2(signalPipe, O_CLOEXEC) != 0)
        return 1;
    for (int s : {SIGUSR1, SIGTERM, SIGINT})
        std::signal(s, OnSignal);
    std::signal(SIGPIPE, SIG_IGN);

    char* address = IceComposeNetworkIdList(listenCount, listeners);
    std::printf("SESSION_MANAGER=%s\n", address);
    std::fflush(stdout);
    std::free(address);

    for (;;) {
        std::vector<pollfd> fds{{signalPipe[0], POLLIN, 0}};
        for (int i = 0; i < listenCount; ++i)
            fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        const std::vector<IceConn> open = connections;
        for (IceConn c : open)
            fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return 1;
        if (fds[0].revents) {
            char signal = 0;
            if (read(signalPipe[0], &signal, 1) == 1) {
                if (signal != SIGUSR1)
                    break;
                Logout();
            }
        }
        for (int i = 0; i < listenCount; ++i)
            if (fds[1 + static_cast<size_t>(i)].revents) {
                IceAcceptStatus status;
                IceAcceptConnection(listeners[i], &status);
            }
        for (size_t i = 0; i < open.size(); ++i) {
            const short revents = fds[1 + static_cast<size_t>(listenCount) + i].revents;
            if (!revents || std::find(connections.begin(), connections.end(), open[i]) == connections.end())
                continue;
            if (IceProcessMessages(open[i], nullptr, nullptr) == IceProcessMessagesIOError)
                DropBroken(open[i]);
        }
    }
    IceFreeListenObjs(listenCount, listeners);
    return 0;
}
