#include "support/customer/TCns_ClienteSuporteHospedagem.h"

#include "customers/TLegendaCodigo.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

const QStringList &TCns_ClienteSuporteHospedagem::TextosStatus()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &TCns_ClienteSuporteHospedagem::TextosLojaProducao()
{
    static const QStringList textos { u"Loja Em Desenvolvimento"_s, u"Loja Em Produção"_s };
    return textos;
}

QString TCns_ClienteSuporteHospedagem::RetornaSQL()
{
    QString sql = u"select CH.ID, CH.USUARIO_PAINEL, CH.FK_HOSPEDAGEM_PLANO, CH.DATA_ULTIMA_ATUALIZACAO,\n"
                  "  CH.EMAIL_RECUPERACAO, CH.STATUS, CH.TOTAL_DISCO_USADO_MB, CH.TOTAL_DISCO_MB,\n"
                  "  CAD.ECM_BUILDATUAL, CAD.FK_ECM_VERSAO, V.DESCRICAO as LKP_VERSAO,\n"
                  "  HP.DESCRICAO as LKP_HOSPEDAGEM_PLANO,\n"
                  "  iif(CH.STATUS = 0, null, CH.DATA_INATIVACAO) as DATA_INATIVACAO,\n"
                  "  CAD.ECM_LOJA_PRODUCAO, CH.FK_SERVIDOR, RPLS.DESCRICAO as LKP_SERVIDOR\n"
                  "from CADASTRO_HOSPEDAGEM CH\n"
                  "inner join CADASTRO CAD on CAD.ID = CH.FK_CADASTRO\n"
                  "inner join HOSPEDAGEM_PLANO HP on HP.ID = CH.FK_HOSPEDAGEM_PLANO\n"
                  "left join VERSAO V on V.ID = CAD.FK_ECM_VERSAO\n"
                  "left join REPLICADOR_SERVIDOR RPLS on RPLS.ID = CH.FK_SERVIDOR"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    return sql + u"\norder by ID"_s;
}

QString TCns_ClienteSuporteHospedagem::RetornaFiltro()
{
    QString filtro;
    if (Cliente != 0)
        TPN_DataBase::Filtro(filtro, u"CH.FK_CADASTRO = "_s + QString::number(Cliente), true);
    return filtro;
}

void TCns_ClienteSuporteHospedagem::LimpaFiltro()
{
    Cliente = 0;
}

void TCns_ClienteSuporteHospedagem::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    DtSet()->FieldByName(u"STATUS"_s).OnGetText
        = [](TField *Sender, QString &pText, bool) { pText = LegendaCodigo(TextosStatus(), *Sender); };
    DtSet()->FieldByName(u"ECM_LOJA_PRODUCAO"_s).OnGetText
        = [](TField *Sender, QString &pText, bool) { pText = LegendaCodigo(TextosLojaProducao(), *Sender); };
}
