#include "customers/TCns_ClienteReplicacao.h"

#include "customers/TLegendaCodigo.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

QString ComFiltro(const QString &pSelect, const QString &pFiltro, const QString &pOrdem = QString())
{
    QString sql = pSelect;
    if (!pFiltro.isEmpty())
        sql += u"\nwhere "_s + pFiltro;
    if (!pOrdem.isEmpty())
        sql += u'\n' + pOrdem;
    return sql;
}

const QString kEmpresa = u"Cad.ID || '-' || Cad.RAZAO_SOCIAL LKP_EMPRESA"_s;

} // namespace

// ---- replication set-up -------------------------------------------------------------------------

QString TCns_ClienteReplicacao::RetornaSQL()
{
    return ComFiltro(u"select Cen.DESCRICAO LKP_DESC_CENTRAL, Cen.IP, Cen.ALIAS, S.ID_BASE,\n"
                     "  iif(S.ATIVO = 'S', 'Ativo', 'Inativo') STATUS, Srv.DESCRICAO LKP_DESCR_SERVIDOR,\n"
                     "  iif(Srv.TIPO_REPLICACAO = 4, 'Nova', 'Antiga') TIPO_REPLICACAO\n"
                     "from REPLICADOR_SATELITE S\n"
                     "join REPLICADOR_CENTRAL Cen on Cen.ID = S.FK_REPLICADOR_CENTRAL\n"
                     "join REPLICADOR_SERVIDOR Srv on Srv.ID = Cen.FK_REPLICADOR_SERVIDOR"_s,
        RetornaFiltro());
}

QString TCns_ClienteReplicacao::RetornaFiltro()
{
    return FIDCadastro != 0 ? u"S.FK_CADASTRO = "_s + QString::number(FIDCadastro) : QString();
}

// ---- protocol history ---------------------------------------------------------------------------

QString TCns_ViewProtocolo::TextoTipo(int pTipo)
{
    static const QStringList textos { u"Desconhecido (Atualizar)"_s, u"Atualização"_s, u"Nova Replicação"_s,
        u"Adicionar Satélite"_s, u"Upload Sem Replicação"_s, u"Remover Satélite"_s, u"Satélite Corrompida"_s,
        u"Remover Replicação"_s, u"Backup de Base Central"_s, u"Backup e Restaure"_s, u"Migrar de Servidor"_s,
        u"Log Inativado"_s, u"Log Reativado"_s, u"Log Quarentena"_s, u"Log Quarentena Excluída"_s,
        u"Nova Replicação Tablet"_s, u"Remover Replicação Tablet"_s, u"Migrar Replicação"_s,
        u"Importação (Origem)"_s, u"Importação (Destino)"_s };
    return textos.value(pTipo + 1);
}

const QStringList &TCns_ViewProtocolo::TextosStatus()
{
    static const QStringList textos { u"Aguardando"_s, u"Executando"_s, u"Finalizado"_s, u"Com Erro"_s };
    return textos;
}

QString TCns_ViewProtocolo::RetornaSQL()
{
    return ComFiltro(u"select Vw.*, Usu.NOME LKP_USUARIO\n"
                     "from VIEW_PROTOCOLOS Vw\n"
                     "left join SYS_USUARIO Usu on Usu.ID = Vw.FK_USUARIO\n"
                     "left join REPLICADOR_SATELITE Rs on Rs.FK_CADASTRO = Vw.FK_CADASTRO"_s,
        RetornaFiltro(), u"order by Vw.DATA_SOLICITACAO"_s);
}

QString TCns_ViewProtocolo::RetornaFiltro()
{
    if (FCadastroID == 0)
        return QString();
    const QString cliente = QString::number(FCadastroID);
    QString central = u"Vw.TIPO = 7 AND (EXISTS(SELECT FK_REPLICADOR_CENTRAL FROM REPLICADOR_SATELITE WHERE "
                      "FK_CADASTRO = "_s
        + cliente + u" AND FK_REPLICADOR_CENTRAL = Rs.FK_REPLICADOR_CENTRAL))"_s;
    QString filtro = u"Vw.FK_CADASTRO = "_s + cliente
        + u" AND ( (VW.TIPO in (17,18)) OR (Vw.TIPO IN (0,8,9) AND "
          "(EXISTS(SELECT FK_REPLICADOR_CENTRAL FROM REPLICADOR_SATELITE "
          "WHERE FK_CADASTRO = "_s
        + cliente + u" AND FK_REPLICADOR_CENTRAL = Vw.FK_REPLICADOR_CENTRAL))"_s;
    TPN_DataBase::Filtro(filtro, central, false);
    return filtro + u"))"_s;
}

void TCns_ViewProtocolo::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const char *campo : { "STATUS", "TIPO" }) {
        TField &field = DtSet()->FieldByName(QString::fromLatin1(campo));
        field.OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            FieldOnGetText(Sender, pText, pDisplay);
        };
        field.SetAlignment(TAlignment::taLeftJustify);
    }
}

void TCns_ViewProtocolo::FieldOnGetText(TField *Sender, QString &pText, bool)
{
    if (Sender->IsNull())
        pText.clear();
    else if (Sender->FieldName().compare(u"TIPO"_s, Qt::CaseInsensitive) == 0)
        pText = TextoTipo(Sender->AsInteger());
    else
        pText = TextosStatus().value(Sender->AsInteger());
}

// ---- the rows of one protocol -------------------------------------------------------------------

QString TCns_ProtocoloTabela::RetornaSQL()
{
    return ComFiltro(Select(), RetornaFiltro(), Ordem());
}

QString TCns_ProtocoloTabela::RetornaFiltro()
{
    return FProtocolo.isEmpty() ? QString() : Alias() + u".PROTOCOLO = :PROTOCOLO"_s;
}

void TCns_ProtocoloTabela::AtribuirParametros(TAbsQuery &pQuery)
{
    if (pQuery.ParamNames().contains(u"PROTOCOLO"_s))
        pQuery.ParamByName(u"PROTOCOLO"_s).SetValue(Variant(FProtocolo));
}

void TCns_ProtocoloTabela::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const auto &legenda : Legendas())
        DtSet()->FieldByName(legenda.first).OnGetText
            = [this](
                  TField *Sender, QString &pText, bool pDisplay) { FieldOnGetText(Sender, pText, pDisplay); };
    for (const QString &campo : AlinhadosDireita())
        DtSet()->FieldByName(campo).SetAlignment(TAlignment::taRightJustify);
}

void TCns_ProtocoloTabela::FieldOnGetText(TField *Sender, QString &pText, bool)
{
    for (const auto &[campo, textos] : Legendas())
        if (campo.compare(Sender->FieldName(), Qt::CaseInsensitive) == 0) {
            pText = LegendaCodigo(textos, *Sender);
            return;
        }
}

QString TCns_ReplicacaoOperacao::Select() const
{
    return u"select Ro.*, "_s + kEmpresa
        + u", Srv.DESCRICAO LKP_SERVIDOR, Usu.NOME LKP_USUARIO\n"
          "from REPLICACAO_OPERACAO Ro\n"
          "join SYS_USUARIO Usu on Usu.ID = Ro.FK_SYS_USUARIO\n"
          "left join CADASTRO Cad on Cad.ID = Ro.FK_CADASTRO\n"
          "left join REPLICADOR_SERVIDOR Srv on Srv.ID = Ro.FK_REPLICADOR_SERVIDOR"_s;
}

QList<QPair<QString, QStringList>> TCns_ReplicacaoOperacao::Legendas() const
{
    return { { u"STATUS"_s, TCns_ViewProtocolo::TextosStatus() } };
}

QStringList TCns_ReplicacaoOperacao::AlinhadosDireita() const
{
    return { u"STATUS"_s, u"PROTOCOLO"_s, u"TOKEN"_s, u"LKP_SERVIDOR"_s, u"LKP_EMPRESA"_s, u"LKP_USUARIO"_s,
        u"DATA_HORA_SOLICITACAO"_s, u"DATA_HORA_INICIO"_s, u"DATA_HORA_FIM"_s, u"LINK"_s, u"IMPLANTADO"_s,
        u"IMPLANTADO_SERVIDOR_NOME"_s };
}

const QStringList &TCns_CadastroAtualizacao::TextosTipoSolicitacao()
{
    static const QStringList textos { u"Automática"_s, u"Manual"_s };
    return textos;
}

QString TCns_CadastroAtualizacao::Select() const
{
    return u"select Ca.*, Cen.IP LKP_IP, Grp.DESCRICAO LKP_GRUPO, Usu.NOME LKP_USUARIO\n"
           "from CADASTRO_ATUALIZACAO Ca\n"
           "join SYS_USUARIO Usu on Usu.ID = Ca.FK_SYS_USUARIO\n"
           "left join REPLICADOR_CENTRAL Cen on Cen.ID = Ca.FK_REPLICADOR_CENTRAL\n"
           "left join CADASTRO_GRUPO Grp on Grp.ID = Cen.FK_GRUPO"_s;
}

QList<QPair<QString, QStringList>> TCns_CadastroAtualizacao::Legendas() const
{
    return { { u"STATUS"_s, TCns_ViewProtocolo::TextosStatus() },
        { u"TIPO_SOLICITACAO"_s, TextosTipoSolicitacao() } };
}

QStringList TCns_CadastroAtualizacao::AlinhadosDireita() const
{
    return { u"STATUS"_s, u"PROTOCOLO"_s, u"LKP_IP"_s, u"LKP_GRUPO"_s, u"LKP_USUARIO"_s,
        u"DATA_HORA_SOLICITACAO"_s, u"DATA_HORA_INICIO"_s, u"DATA_HORA_FIM"_s, u"TIPO_SOLICITACAO"_s };
}

QString TCns_AgendaBackup::Select() const
{
    // One satellite per backup: the customer's first.
    return u"select Ab.*, Rs.FK_REPLICADOR_CENTRAL, cast(Ab.JUSTIFICATIVA as VARCHAR(1000)) MOTIVO, "_s
        + kEmpresa
        + u", Usu.NOME LKP_USUARIO\n"
          "from AGENDA_BACKUP Ab\n"
          "join SYS_USUARIO Usu on Usu.ID = Ab.FK_USUARIO\n"
          "left join CADASTRO Cad on Cad.ID = Ab.FK_CADASTRO\n"
          "left join REPLICADOR_SATELITE Rs on Rs.ID = (select min(S.ID) from REPLICADOR_SATELITE S "
          "where S.FK_CADASTRO = Ab.FK_CADASTRO)"_s;
}

QList<QPair<QString, QStringList>> TCns_AgendaBackup::Legendas() const
{
    return { { u"STATUS"_s, TCns_ViewProtocolo::TextosStatus() } };
}

QStringList TCns_AgendaBackup::AlinhadosDireita() const
{
    return { u"STATUS"_s, u"PROTOCOLO"_s, u"LKP_EMPRESA"_s, u"LKP_USUARIO"_s, u"DATA_HORA_SOLICITACAO"_s,
        u"DATA_HORA_PREVISAO"_s, u"DATA_HORA_EXECUCAO"_s, u"LINK"_s, u"MOTIVO"_s };
}

const QStringList &TCns_ReplicacaoLog::TextosTipo()
{
    static const QStringList textos { u"Log Inativo"_s, u"Log Reativado"_s, u"Log Em Quarentena"_s,
        u"Log Quarentena Excluída"_s };
    return textos;
}

const QStringList &TCns_ReplicacaoLog::TextosStatus()
{
    static const QStringList textos { u"Finalizado"_s, u"Finalizado com Erro"_s };
    return textos;
}

QString TCns_ReplicacaoLog::Select() const
{
    return u"select Log.*, "_s + kEmpresa
        + u"\nfrom CADASTRO_REPLICACAO_LOG Log\n"
          "left join CADASTRO Cad on Cad.ID = Log.FK_CADASTRO"_s;
}

QList<QPair<QString, QStringList>> TCns_ReplicacaoLog::Legendas() const
{
    return { { u"STATUS"_s, TextosStatus() }, { u"TIPO"_s, TextosTipo() } };
}

QStringList TCns_ReplicacaoLog::AlinhadosDireita() const
{
    return { u"STATUS"_s, u"TIPO"_s, u"PROTOCOLO"_s, u"LKP_EMPRESA"_s, u"DATA_HORA"_s, u"MOTIVO"_s };
}
