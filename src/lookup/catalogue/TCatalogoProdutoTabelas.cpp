#include "lookup/catalogue/TCatalogoProdutoTabelas.h"

#include "core/TExceptions.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TCatalogoPadrao.h"
#include "lookup/catalogue/TCatalogoProduto.h"

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace TCatalogoProdutoTabelas {

namespace {

void DefinirUnidade(TConsultaGenerica &pConsulta, const QString &pResultado)
{
    TCatalogoProduto::DefinirComSigla(pConsulta, u"Consulta de Unidades"_s, u"PRODUTO_UNIDADE"_s, u"PrUn"_s,
        u"PrUn.DESCRICAO"_s, pResultado);
}

} // namespace

int Tabela(const QString &pTitulo, const QString &pSelect, const QString &pWhere,
    std::initializer_list<std::tuple<QString, QString, int>> pColunas,
    std::initializer_list<std::tuple<QString, QString, QString, TFiltroTipo>> pFiltros, const QString &pOrdem)
{
    TConsultaGenerica consulta;
    Definir(consulta, pTitulo, pSelect, pWhere, pOrdem);
    Colunas(consulta, pColunas);
    for (const auto &[caption, campo, sql, tipo] : pFiltros)
        consulta.AddFiltro(caption, campo, sql, tipo);
    return ExecutarInteiro(consulta);
}

int ProdutoUnidade()
{
    TConsultaGenerica consulta;
    DefinirUnidade(consulta, u"ID"_s);
    return ExecutarInteiro(consulta);
}

QString ProdutoUnidadeSigla()
{
    TConsultaGenerica consulta;
    DefinirUnidade(consulta, u"SIGLA"_s);
    return TCatalogoProduto::Texto(consulta);
}

int ProdutoMarca(const QString &pTitulo)
{
    return Tabela(Titulo(pTitulo, u"Consulta de Marcas"_s), u"select * from PRODUTO_MARCA"_s, QString(),
        { { u"Código"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"ID"_s, kInteiro } });
}

int ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    return Tabela(Titulo(pTitulo, u"Consulta de Cores"_s), u"select * from PRODUTO_COR"_s, pWhere,
        { { u"ID"_s, u"ID"_s, 53 }, { u"Código"_s, u"CODIGO"_s, 53 },
            { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"ID"_s, u"ID"_s, u"ID"_s, kInteiro }, { u"Código"_s, u"CODIGO"_s, u"CODIGO"_s, kTexto },
            { u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, kTexto } });
}

int ProdutoTamanho(const QString &pTitulo)
{
    return Tabela(Titulo(pTitulo, u"Consulta de Tamanhos"_s), u"select * from PRODUTO_TAMANHO"_s, QString(),
        { { u"ID"_s, u"ID"_s, 53 }, { u"DESCRICAO"_s, u"TAMANHO"_s, 260 } },
        { { u"Descrição"_s, u"TAMANHO"_s, u"TAMANHO"_s, kTexto },
            { u"Código"_s, u"ID"_s, u"ID"_s, kInteiro } });
}

int Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    return Tabela(Titulo(pTitulo, u"Consulta de Especificações"_s), u"select * from PRODUTO_ESPECIFICACAO"_s,
        pWhere, { { u"ID"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } },
        { { u"ID"_s, u"ID"_s, u"ID"_s, kInteiro },
            { u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, kTexto } });
}

int PrincipioAtivo()
{
    throw TExceptionRecursoNaoDisponivel(u"Consulta descontinuada!"_s);
}

int TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Tabela de Preço"_s, u"select TblPr.* from TABELA_PRECO TblPr"_s,
        SeNaoVazio(pWhere), u"TblPr.DESCRICAO"_s);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 53);
    consulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 260);
    FiltroTexto(consulta, u"Descrição"_s, u"DESCRICAO"_s, u"TblPr.DESCRICAO"_s);
    FiltroInteiro(consulta, u"Código"_s, u"ID"_s, u"TblPr.ID"_s);
    return ExecutarInteiro(consulta, pTransaction);
}

int TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Tabelas de Preço"_s),
        Linhas({ u"SELECT A.*"_s, u"FROM TABELA_PRECO A"_s }), pWhere, QString());
    consulta.AddColuna(u"ID"_s, u"ID"_s, 80);
    consulta.AddColuna(u"DESCRICAO"_s, u"DESCRICAO"_s, 200);
    consulta.ConsultaAutomatico = true;
    return ExecutarInteiro(consulta);
}

} // namespace TCatalogoProdutoTabelas
