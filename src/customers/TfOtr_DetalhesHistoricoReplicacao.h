#pragma once
// The detail of one replication protocol: a column of caption and value rows and a "Log"
// memo, showing the protocol as an operation, else as an update request of a data centre,
// else as a scheduled backup, else as a log-state change (the first of the four tables that
// holds it). A backup's password is masked until the user asks to see it.

#include "ui_vcl/dialogs/TModal.h"

#include <QList>
#include <QPair>
#include <QStringList>

class QFormLayout;
class TCns_AgendaBackup;
class TCns_CadastroAtualizacao;
class TCns_ProtocoloTabela;
class TCns_ReplicacaoLog;
class TCns_ReplicacaoOperacao;
class TPNButton;
class TPNEdit;
class TPNLabel;
class TPNMemo;

class TfOtr_DetalhesHistoricoReplicacao : public TModal {
    Q_OBJECT

public:
    enum class TVisao : quint8 { Operacao, Atualizacao, Backup, Log };

    // Builds the dialog of the protocol pProtocolo; INFOS of a log-state change that is no
    // valid JSON raises Exception and nothing is shown.
    TfOtr_DetalhesHistoricoReplicacao(QWidget *aOwner, const QString &pProtocolo);

    TVisao Visao() const { return FVisao; }
    // The value shown in the row named pLinha (its caption), empty when hidden.
    QString Valor(const QString &pLinha) const;
    bool LinhaVisivel(const QString &pLinha) const;
    // ALIAS, QUARENTENA_PATH and ORIGINAL_PATH of INFOS; all empty for null or empty INFOS.
    // Raises Exception for text that is no valid JSON.
    static QStringList LerInfos(const QString &pInfos, bool &pPreenchido);

    TPNMemo *Memo_Log = nullptr;
    TPNButton *Btn_MostrarSenha = nullptr;

private:
    struct TLinha {
        QString Caption;
        TPNLabel *Rotulo = nullptr;
        QWidget *Valor = nullptr;
    };

    void FormCreate();
    void FormKeyDown(QObject *Sender, quint16 &Key, Qt::KeyboardModifiers Shift);
    void CriarLinhas();
    void MostrarVisao();
    void Mostrar(TCns_ProtocoloTabela &pConsulta, const QList<QPair<QString, QString>> &pLinhas, int pAltura,
        const QString &pCampoLog);
    void MostrarLog();
    void MostrarSenha();
    const TLinha *Linha(const QString &pCaption) const;
    void Preencher(const QString &pCaption, const QString &pTexto);

    TCns_ReplicacaoOperacao *FCns_ReplicacaoOperacao = nullptr;
    TCns_CadastroAtualizacao *FCns_CadastroAtualizacao = nullptr;
    TCns_AgendaBackup *FCns_AgendaBackup = nullptr;
    TCns_ReplicacaoLog *FCns_ReplicacaoLog = nullptr;
    QList<TLinha> FLinhas;
    QFormLayout *FFormulario = nullptr;
    TPNEdit *Ed_Senha = nullptr;
    TVisao FVisao = TVisao::Log;
};
