#pragma once
// The settings of one home-panel card for the logged-in user ("Left", "Top", "Visible",
// "Cor"), kept in SYS_ATUALIZACAO under the card's UUID. Values are written in capitals, so
// readers compare them without regard to case.

#include "data/TBase.h"

#include <QString>

// What a card frame offers its settings object: the card's fixed GUID text.
class TAtualizacaoUUIDProvedor {
public:
    virtual ~TAtualizacaoUUIDProvedor() = default;
    virtual QString GetUUID() const = 0;
};

class TOtr_AtualizacaoConfig : public TBase {
    Q_OBJECT
public:
    // The UUID comes from an owner that provides one; the user is the logged-in one.
    explicit TOtr_AtualizacaoConfig(QObject *AOwner);

    // Empty when never stored.
    QString getConfig(const QString &pParametro) const;
    // Committed at once. Without a UUID there is no card to keep it for, so nothing is stored.
    void setConfig(const QString &pParametro, const QString &pValor);

    int FUser = 0;
    QString FUUID;
};
