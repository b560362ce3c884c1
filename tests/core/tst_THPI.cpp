#include "core/THPI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A machine with one disk (sda, two partitions, "/" on sda2), an NVMe disk without udev data
// and a loop device.
class THPITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Escrever("proc/self/mountinfo",
            "22 1 0:21 / /proc rw - proc proc rw\n25 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
            "26 1 8:2 / / rw - ext4 /dev/sda2 rw\n27 26 8:1 / /boot rw - ext4 /dev/sda1 rw\n");
        const QString sda = "sys/devices/pci0000:00/ata1/block/sda";
        Escrever(sda + "/dev", "8:0\n");
        Escrever(sda + "/size", "1000\n");
        Escrever(sda + "/removable", "0\n");
        Escrever(sda + "/device/model", "Disco Teste   \n");
        Escrever(sda + "/queue/logical_block_size", "512\n");
        Escrever(sda + "/sda1/partition", "1\n");
        Escrever(sda + "/sda2/partition", "2\n");
        Escrever(sda + "/sda2/dev", "8:2\n");
        Escrever("run/udev/data/b8:0",
            "S:disk/by-id/x\nE:ID_BUS=ata\nE:ID_SERIAL=Disco_Teste_S123\n"
            "E:ID_SERIAL_SHORT=S123\nE:ID_REVISION=FW01\nE:ID_PATH=pci-0000:00:1f.2-ata-1\n");
        Escrever("run/udev/data/b8:2", "E:ID_FS_UUID=0b1c2d3e-aaaa-bbbb-cccc-1234abcd5678\n");
        const QString nvme = "sys/devices/pci0000:00/nvme/nvme0/nvme0n1";
        Escrever(nvme + "/dev", "259:0\n");
        Escrever(nvme + "/removable", "0\n");
        Escrever(nvme + "/device/serial", "  NV999  \n");
        const QString loop = "sys/devices/virtual/block/loop0";
        Escrever(loop + "/dev", "7:0\n");
        Ligar("sys/block/sda", sda);
        Ligar("sys/block/nvme0n1", nvme);
        Ligar("sys/block/loop0", loop);
        Ligar("sys/dev/block/8:0", sda);
        Ligar("sys/dev/block/8:1", sda + "/sda1");
        Ligar("sys/dev/block/8:2", sda + "/sda2");
    }

    void Escrever(const QString &pCaminho, const QByteArray &pConteudo)
    {
        TestSupport::WriteFile(FRaiz.filePath(pCaminho), pConteudo);
    }
    void Ligar(const QString &pLink, const QString &pAlvo)
    {
        QDir().mkpath(QFileInfo(FRaiz.filePath(pLink)).path());
        QFile::link(FRaiz.filePath(pAlvo), FRaiz.filePath(pLink));
    }

    QTemporaryDir FRaiz;
};

TEST_F(THPITest, TheSystemDriveIsTheDiskUnderTheRootFilesystem)
{
    for (QChar letra : { QChar(u'C'), QChar(u'c'), QChar() }) {
        const THPI disco = GetDiskDriveInfo(letra, FRaiz.path());
        EXPECT_EQ(disco.Model, "Disco Teste");
        EXPECT_EQ(disco.Caption, "Disco Teste");
        EXPECT_EQ(disco.InterfaceType, "ATA");
        EXPECT_EQ(disco.MediaType, "Fixed hard disk media");
        EXPECT_EQ(disco.PNPDeviceID, "pci-0000:00:1f.2-ata-1");
        EXPECT_EQ(disco.DeviceID, "/dev/sda");
        EXPECT_EQ(disco.Size, "512000");
        EXPECT_EQ(disco.Partitions, "2");
        EXPECT_EQ(disco.BytesPerSector, "512");
        EXPECT_EQ(disco.TotalSectors, "1000");
        EXPECT_EQ(disco.FirmwareRevision, "FW01");
        EXPECT_EQ(disco.SerialNumber, "S123");
    }
    EXPECT_EQ(GetVolumeUUID(u'C', FRaiz.path()), "0b1c2d3e-aaaa-bbbb-cccc-1234abcd5678");
}

TEST_F(THPITest, OtherLettersAndUnknownDevicesGiveEmptyFields)
{
    EXPECT_TRUE(GetDiskDriveInfo(u'D', FRaiz.path()).DeviceID.isEmpty());
    EXPECT_TRUE(GetVolumeUUID(u'D', FRaiz.path()).isEmpty());
    Escrever("proc/self/mountinfo", "25 1 0:30 / / rw - overlay overlay rw\n");
    const THPI disco = GetDiskDriveInfo(u'C', FRaiz.path());
    EXPECT_TRUE(disco.DeviceID.isEmpty());
    EXPECT_TRUE(disco.SerialNumber.isEmpty());
}

TEST_F(THPITest, SerialsFallBackToSysfsAndThenToNotAvailable)
{
    Escrever("run/udev/data/b8:0", "E:ID_BUS=ata\n");
    EXPECT_EQ(GetDiskDriveInfo(u'C', FRaiz.path()).SerialNumber, "n/a");
    EXPECT_EQ(GetDiskDriveInfo(u'C', FRaiz.path()).FirmwareRevision, "n/a");
    // The first fixed disk with a serial, by name: sda has none now, the NVMe disk has one.
    EXPECT_EQ(GetFirstFixedDiskSerial(FRaiz.path()), "NV999");
}

} // namespace
