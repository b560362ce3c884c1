#include "lookup/catalogue/TEmpresasSaldo.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TPN_DataBase.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TConsultaSaldoEstoque Regra()
{
    return GSysCfg().Geral.CfgDefault().EstoqueSaldoConsultar;
}

QList<TEmpresasSaldo::TEmpresa> LerEmpresas(const QString &pSQL)
{
    std::unique_ptr<TAbsTransaction> transacao(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
    transacao->StartTransaction();
    try {
        consulta->SQL().SetText(pSQL);
        consulta->Open();
        QList<TEmpresasSaldo::TEmpresa> empresas;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            empresas << TEmpresasSaldo::TEmpresa { consulta->FieldByName(u"ID"_s).AsInteger(),
                consulta->FieldByName(u"FANTASIA"_s).AsString() };
        consulta->Close();
        transacao->Commit();
        return empresas;
    } catch (...) {
        transacao->Rollback();
        throw;
    }
}

} // namespace

TEmpresasSaldo TEmpresasSaldo::Ler(int pEmpresaSaldo)
{
    TEmpresasSaldo saldo;
    if (ExibeSaldo())
        saldo.FEmpresas = LerEmpresas(
            SQLEmpresas(pEmpresaSaldo, Regra() == TConsultaSaldoEstoque::TCSE_TodosExibeSaldoTodas));
    return saldo;
}

QString TEmpresasSaldo::SQLEmpresas(int pEmpresaSaldo, bool pTodas)
{
    QString sql = u"select ID, Fantasia from cadastro\r where (chk_empresa = 'S') \r   and (status =1)"_s;
    if (pEmpresaSaldo != 0 && !pTodas)
        sql += u"\r  and (id = %1)"_s.arg(pEmpresaSaldo);
    return sql;
}

bool TEmpresasSaldo::ExibeSaldo()
{
    const TConsultaSaldoEstoque regra = Regra();
    return regra == TConsultaSaldoEstoque::TCSE_TodosExibeSaldo
        || regra == TConsultaSaldoEstoque::TCSE_ApenasComEstoqueExibeSaldo
        || regra == TConsultaSaldoEstoque::TCSE_TodosExibeSaldoTodas;
}

QString TEmpresasSaldo::CondicaoComEstoque(int pEmpresaSaldo)
{
    if (!TCatalogoProduto::ApenasComEstoque())
        return QString();
    return u"\rand ("_s + SaldoPositivo(pEmpresaSaldo) + u')';
}

QString TEmpresasSaldo::SaldoPositivo(int pEmpresaSaldo)
{
    return u"(select SALDO from SP_GET_PRODUTO_SALDO(%1, Pr.ID)) > 0"_s.arg(pEmpresaSaldo);
}

QString TEmpresasSaldo::CondicaoEstoque(const QString &pWhere, const QString &pBase, int pEmpresaSaldo)
{
    QString condicao = TCatalogoPadrao::JuntarFixas(pWhere, { pBase });
    if (TCatalogoProduto::ApenasComEstoque())
        TPN_DataBase::Filtro(condicao, SaldoPositivo(pEmpresaSaldo), true);
    return condicao;
}

QString TEmpresasSaldo::Coluna(int pEmpresa)
{
    return u"SaldoEmpresa"_s + QString::number(pEmpresa);
}

void TEmpresasSaldo::AdicionarColunas(TConsultaGenerica &pConsulta) const
{
    for (const TEmpresa &empresa : FEmpresas)
        pConsulta.AddColuna(empresa.Fantasia, Coluna(empresa.ID), 100);
}

QString TEmpresasSaldo::ColunasSaldo() const
{
    QString colunas;
    for (const TEmpresa &empresa : FEmpresas)
        colunas += u"\r,(select SALDO from SP_GET_PRODUTO_SALDO(%1 , Pr.ID)) "_s.arg(empresa.ID)
            + Coluna(empresa.ID);
    return colunas;
}

QString TEmpresasSaldo::ColunasZero() const
{
    QString colunas;
    for (const TEmpresa &empresa : FEmpresas)
        colunas += u"\r,(0) "_s + Coluna(empresa.ID);
    return colunas;
}

QString TEmpresasSaldo::Nomes() const
{
    QString nomes;
    for (const TEmpresa &empresa : FEmpresas)
        nomes += u","_s + Coluna(empresa.ID);
    return nomes;
}
