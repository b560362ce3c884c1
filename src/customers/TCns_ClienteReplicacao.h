#pragma once
// Read-only queries over what the replication service records: a customer's replication
// set-up, its protocol history (VIEW_PROTOCOLOS, schema 065) and the rows of one protocol in
// each of the four tables (operations, update requests of a data centre, scheduled backups,
// log-state changes). Coded columns show their captions; a code outside a table shows
// nothing.

#include "data/TBasePesquisa.h"

#include <QStringList>

class TCns_ClienteReplicacao : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    int FIDCadastro = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FIDCadastro = 0; }
};

class TCns_ViewProtocolo : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    // 0: every protocol.
    int FCadastroID = 0;

    // Protocol types -1 to 18, by code.
    static QString TextoTipo(int pTipo);
    // The processing status shared by protocols, operations, updates and backups.
    static const QStringList &TextosStatus();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FCadastroID = 0; }
    void AfterOpenDtSet() override;

protected:
    virtual void FieldOnGetText(TField *Sender, QString &pText, bool pDisplayText);
};

// What the four queries of one protocol share: the filter on PROTOCOLO (bound, never spliced
// into the text), the captions of their coded columns and their right-aligned columns.
class TCns_ProtocoloTabela : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    QString FProtocolo;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override { FProtocolo.clear(); }
    void AfterOpenDtSet() override;

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
    virtual void FieldOnGetText(TField *Sender, QString &pText, bool pDisplayText);

    virtual QString Select() const = 0;
    virtual QString Alias() const = 0;
    virtual QString Ordem() const { return QString(); }
    // Coded column -> its captions by code.
    virtual QList<QPair<QString, QStringList>> Legendas() const = 0;
    virtual QStringList AlinhadosDireita() const = 0;
};

class TCns_ReplicacaoOperacao : public TCns_ProtocoloTabela {
    Q_OBJECT

public:
    using TCns_ProtocoloTabela::TCns_ProtocoloTabela;

protected:
    QString Select() const override;
    QString Alias() const override { return QStringLiteral("Ro"); }
    QList<QPair<QString, QStringList>> Legendas() const override;
    QStringList AlinhadosDireita() const override;
};

class TCns_CadastroAtualizacao : public TCns_ProtocoloTabela {
    Q_OBJECT

public:
    using TCns_ProtocoloTabela::TCns_ProtocoloTabela;

    static const QStringList &TextosTipoSolicitacao();

protected:
    QString Select() const override;
    QString Alias() const override { return QStringLiteral("Ca"); }
    QList<QPair<QString, QStringList>> Legendas() const override;
    QStringList AlinhadosDireita() const override;
};

class TCns_AgendaBackup : public TCns_ProtocoloTabela {
    Q_OBJECT

public:
    using TCns_ProtocoloTabela::TCns_ProtocoloTabela;

protected:
    QString Select() const override;
    QString Alias() const override { return QStringLiteral("Ab"); }
    QList<QPair<QString, QStringList>> Legendas() const override;
    QStringList AlinhadosDireita() const override;
};

class TCns_ReplicacaoLog : public TCns_ProtocoloTabela {
    Q_OBJECT

public:
    using TCns_ProtocoloTabela::TCns_ProtocoloTabela;

    static const QStringList &TextosTipo();
    static const QStringList &TextosStatus();

protected:
    QString Select() const override;
    QString Alias() const override { return QStringLiteral("Log"); }
    QString Ordem() const override { return QStringLiteral("order by Log.DATA_HORA"); }
    QList<QPair<QString, QStringList>> Legendas() const override;
    QStringList AlinhadosDireita() const override;
};
