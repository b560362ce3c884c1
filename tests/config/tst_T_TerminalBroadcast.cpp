#include "config/T_TerminalBroadcast.h"

#include "core/TInstallSettings.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

TEST(T_TerminalBroadcastTest, ListensOnPort3024OnlyWhenTheInstallationAsks)
{
    TInstallSettings::Clear();
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr) << "default";

    TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("s"));
    EXPECT_EQ(T_TerminalBroadcast().UDPServer(), nullptr) << "only an exact S switches it on";

    TInstallSettings::Set(QStringLiteral("RESPONDER_INSTALADOR"), QStringLiteral("S"));
    T_TerminalBroadcast responder;
    ASSERT_NE(responder.UDPServer(), nullptr);
    EXPECT_EQ(responder.UDPServer()->localPort(), 3024);
    EXPECT_EQ(responder.UDPServer()->state(), QAbstractSocket::BoundState);
    TInstallSettings::Clear();
}

} // namespace
