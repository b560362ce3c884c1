#include "reports/TSel_RelatorioDinamicoLiberacao.h"

#include "core/TDadosGerais.h"
#include "core/TRelatorioDinamicoModelo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsLoader.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"
#include "data/dataset/TField.h"
#include "reports/TCad_LayoutDinamico.h"
#include "reports/TCad_RelatorioDinamico.h"

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kModeloRelatorio = int(TRelatorioDinamicoModelo::TRDinTp_RelatorioDinamico);

// The typed text found anywhere in the name as typed: its own LIKE wildcards match themselves.
// Escaped, the 500 characters a name holds take at most 1002.
QString PadraoContem(const QString &pTexto)
{
    QString padrao = pTexto;
    padrao.replace(u'\\', u"\\\\"_s).replace(u'%', u"\\%"_s).replace(u'_', u"\\_"_s);
    return u'%' + padrao + u'%';
}

bool EmTeste(const TField &pCampo)
{
    return !pCampo.IsNull() && pCampo.AsInteger() == 0;
}

} // namespace

void TSel_RelatorioDinamicoLiberacao::AfterConstruction()
{
    FDtSet->FieldDefs().Add(u"ID"_s, ftInteger);
    FDtSet->FieldDefs().Add(u"DESCRICAO"_s, ftString, 500);
    FDtSet->FieldDefs().Add(u"CLIENTE"_s, ftString, 80);
    FDtSet->FieldDefs().Add(u"MODELO"_s, ftInteger);
    FDtSet->FieldDefs().Add(u"LKP_ITEM_ID"_s, ftInteger);
    TBaseSelecao::AfterConstruction();
    MostrarModeloComoTexto(FDtSet->FieldByName(u"MODELO"_s));
}

QString TSel_RelatorioDinamicoLiberacao::RetornaSQLSelecao()
{
    FParametros.clear();
    const auto filtros = [this](const QString &pAlias) {
        QString texto;
        if (FID != 0) {
            texto += u" and (%1.ID = :ID)"_s.arg(pAlias);
            FParametros << Variant(FID);
        }
        if (FCliente != 0) {
            texto += u" and (%1.FK_CLIENTE = :FK_CLIENTE)"_s.arg(pAlias);
            FParametros << Variant(FCliente);
        }
        if (!FDescricao.isEmpty()) {
            texto += u" and (%1.DESCRICAO like cast(:DESCRICAO as varchar(1002)) escape '\\')"_s.arg(pAlias);
            FParametros << Variant(PadraoContem(FDescricao));
        }
        return texto;
    };
    QString sql = u"select\r"
                  " (R.ID)ID,\r"
                  " (R.DESCRICAO)DESCRICAO,\r"
                  " (CLI.RAZAO_SOCIAL)CLIENTE,\r"
                  " (%1)MODELO,\r"
                  " (R.FK_RELATORIO_ITEM)LKP_ITEM_ID\r"
                  "from SYS_RELATORIO R\r"
                  "left join CADASTRO  CLI  on(R.FK_CLIENTE = CLI.ID)\r"
                  "where (R.DESENVOLVIMENTO = 0)"_s.arg(kModeloRelatorio)
        + filtros(u"R"_s);
    sql += u"\runion all\r"
           "select\r"
           " (RI.ID)ID,\r"
           " (RI.DESCRICAO)DESCRICAO,\r"
           " (CLI.RAZAO_SOCIAL)CLIENTE,\r"
           " (RI.MODELO)MODELO,\r"
           " (RI.ID)LKP_ITEM_ID\r"
           "from SYS_RELATORIO_ITEM RI\r"
           "left join CADASTRO  CLI  on(RI.FK_CLIENTE = CLI.ID)\r"
           "where (RI.STATUS = 0) and (RI.MODELO <> %1)"_s.arg(kModeloRelatorio)
        + filtros(u"RI"_s) + u"\rorder by 2"_s;
    LimpaFiltro();
    return sql;
}

void TSel_RelatorioDinamicoLiberacao::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FDescricao.clear();
}

void TSel_RelatorioDinamicoLiberacao::Abrir()
{
    const QString sql = RetornaSQLSelecao();
    const QList<Variant> parametros = std::exchange(FParametros, {});
    Fechar();
    TAbsLoader::LoadToDtSet(sql, FDtSet, parametros, FTransaction);
    AvisarContagem(FSelecionadoCount, FSelecionadoCount);
    FDtSet->First();
}

QList<TSel_RelatorioDinamicoLiberacao::TLinha> TSel_RelatorioDinamicoLiberacao::LinhasSelecionadas() const
{
    QList<TLinha> linhas;
    const TField &selecionado = FDtSet->FieldByName(Selecionado);
    for (int linha = 0; linha < FDtSet->RecordCount(); ++linha) {
        FDtSet->SetRecNo(linha + 1);
        if (selecionado.AsBoolean())
            linhas.append(
                { FDtSet->FieldByName(u"ID"_s).AsInteger(), FDtSet->FieldByName(u"MODELO"_s).AsInteger(),
                    FDtSet->FieldByName(u"DESCRICAO"_s).AsString() });
    }
    return linhas;
}

QStringList TSel_RelatorioDinamicoLiberacao::Liberar()
{
    const QList<TLinha> linhas = LinhasSelecionadas();
    const std::unique_ptr<TCad_RelatorioDinamico> relatorio(
        TBaseSistema::Create<TCad_RelatorioDinamico>(FTransaction));
    const std::unique_ptr<TCad_LayoutDinamico> layout(
        TBaseSistema::Create<TCad_LayoutDinamico>(FTransaction));
    QStringList jaLiberados;
    for (const TLinha &linha : linhas) {
        const bool liberado = linha.Modelo == kModeloRelatorio
            ? LiberarRelatorio(linha.ID, *relatorio, *layout)
            : LiberarLayout(linha.ID, *layout);
        if (!liberado)
            jaLiberados << linha.Descricao;
    }
    return jaLiberados;
}

bool TSel_RelatorioDinamicoLiberacao::LiberarRelatorio(
    int pID, TCad_RelatorioDinamico &pRelatorio, TCad_LayoutDinamico &pLayout)
{
    pRelatorio.LoadFromDB({ Variant(pID) });
    if (pRelatorio.DtSet()->IsEmpty() || !EmTeste(*pRelatorio.Campo(u"DESENVOLVIMENTO"_s)))
        return false;
    pRelatorio.Editar();
    pRelatorio.Campo(u"DESENVOLVIMENTO"_s)->SetAsInteger(1);
    pRelatorio.Campo(u"FK_USUARIO_LIBERACAO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    pRelatorio.Gravar();
    QList<TBaseSistema *> registros { &pRelatorio };
    // The layout the report names now, which a developer may have changed since the search; a
    // report without one is released alone.
    const Variant item = pRelatorio.Campo(u"FK_RELATORIO_ITEM"_s)->AsVariant();
    if (!item.IsNullOrEmpty() && item.AsInteger() != 0) {
        pLayout.LoadFromDB({ item });
        if (!pLayout.DtSet()->IsEmpty()) {
            DatarLayout(pLayout);
            pLayout.Gravar();
            registros << &pLayout;
        }
    }
    TBaseSistema::SendToDB(registros);
    return true;
}

bool TSel_RelatorioDinamicoLiberacao::LiberarLayout(int pID, TCad_LayoutDinamico &pLayout)
{
    pLayout.LoadFromDB({ Variant(pID) });
    if (pLayout.DtSet()->IsEmpty() || !EmTeste(*pLayout.Campo(u"STATUS"_s)))
        return false;
    DatarLayout(pLayout);
    pLayout.Campo(u"STATUS"_s)->SetAsInteger(1);
    pLayout.Gravar();
    pLayout.SendToDB();
    return true;
}

void TSel_RelatorioDinamicoLiberacao::DatarLayout(TCad_LayoutDinamico &pLayout)
{
    pLayout.Editar();
    pLayout.Campo(u"DATA_LIBERACAO"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
}
