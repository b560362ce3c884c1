#pragma once
// The notices the house writes to its customers (SYS_NOTIFICACAO_CLIENTE): a subject and a
// message, with an image or a link, addressed to every customer, to a product line, to a
// company group and or a state, or to one customer. A new notice gets its author, the server's
// time and a UUID; a stored notice is never changed here.

#include "data/TBasePesquisa.h"
#include "data/TBaseSistema.h"

#include <QStringList>

class TDataSet;
class TField;

class TCad_NotificacaoCliente : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    // TIPO and SISTEMA, by their stored values.
    enum TTipo { TpNtf_Texto = 0, TpNtf_Imagem = 1, TpNtf_Link = 2 };
    static const QStringList &TextosTipo();
    static const QStringList &TextosSistema();
    // The 27 states and "EX" (abroad), sorted.
    static const QStringList &Estados();

    // The picture file chosen for the notice being written; empty when none.
    QString CaminhoImagem;

    void CampoGetTexto(TField *Sender, QString &pText, bool pDisplay);
    void CampoSetTexto(TField *Sender, const QString &pText);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void DataSetNewRecord(TDataSet *pDataSet);
    // Checks what a person typed and stores the chosen picture; rows being loaded or written
    // are not checked again.
    virtual void DataSetBeforePost(TDataSet *pDataSet);
};

class TCns_NotificacaoCliente : public TBasePesquisa {
    Q_OBJECT

public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // A code alone decides; otherwise a customer, or a group and or a state, then the type
    // (-1 any), product line (-1 any) and a part of the subject.
    int Codigo = 0;
    int Cadastro = 0;
    int CadastroGrupo = 0;
    QString UF;
    qint8 Tipo = -1;
    qint8 Sistema = -1;
    QString Assunto;

    void FieldOnGetText(TField *Sender, QString &pText, bool pDisplay);

protected:
    void AtribuirParametros(TAbsQuery &pQuery) override;
};
