#pragma once
// The physical disk that holds a volume, as the machine identity needs it. Linux has no drive
// letters: the system drive (letter "C", or the character 0 that GetWindowsDrive answers)
// is the volume mounted at "/"; every other letter holds no physical disk. The values come
// from /sys and the udev database, so they differ from what Windows reports for the same disk.

#include <QChar>
#include <QString>

struct THPI {
    QString Caption;
    QString Model;
    QString InterfaceType;
    QString MediaType;
    QString PNPDeviceID;
    QString DeviceID;
    QString Size;
    QString Partitions;
    QString BytesPerSector;
    QString SectorsPerTrack;
    QString TotalCylinders;
    QString TotalHeads;
    QString TotalSectors;
    QString TotalTracks;
    QString TracksPerCylinder;
    QString FirmwareRevision;
    QString SerialNumber;
};

// pRaiz is the root of the file tree read (/proc, /sys, /run/udev); "/" on a running system.
// All fields are empty when the letter holds no physical disk. Disk geometry (sectors per
// track, cylinders, heads, tracks) has no meaning for current disks and stays empty.
THPI GetDiskDriveInfo(QChar pLetra, const QString &pRaiz = QStringLiteral("/"));
// The filesystem identifier of the letter's volume; empty when there is none.
QString GetVolumeUUID(QChar pLetra, const QString &pRaiz = QStringLiteral("/"));
// The serial of the first fixed disk of the machine; empty when none reports one.
QString GetFirstFixedDiskSerial(const QString &pRaiz = QStringLiteral("/"));
