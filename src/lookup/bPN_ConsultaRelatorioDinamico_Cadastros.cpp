// The report filters' copy of the shared catalogue: parties, registers and payment terms.

#include "lookup/TConsultaGenerica.h"
#include "lookup/bPN_ConsultaComumRelatorioDinamico.h"
#include "lookup/bPN_ConsultaRelatorioDinamico.h"
#include "lookup/catalogue/TCatalogoGeral.h"
#include "lookup/catalogue/TCatalogoPadrao.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace TCatalogoPadrao;

namespace bPN_ConsultaRelatorioDinamico {

namespace {

constexpr TEdicao kEdicao = TEdicao::Relatorio;
using Comum = bPN_ConsultaComumRelatorioDinamico::TPN_ConsultaComum;

struct TTabelaTexto {
    QString Campo;
    QStringList Textos;
};

const TTabelaTexto &TabelaTexto(TPN_Consulta::TTextoColunaTipo pTipo)
{
    using T = TPN_Consulta::TTextoColunaTipo;
    static const QHash<T, TTabelaTexto> tabelas {
        { T::StatusPedido,
            { u"STATUS"_s, { u"Digitação"_s, u"Aberto"_s, u"Baixado"_s, u"Cancelado"_s, u"Faturado"_s } } },
        { T::TipoPrazo, { u"TIPO"_s, { u"Corrido"_s, u"Fixo"_s } } },
        { T::TipoOperacao, { u"TIPO"_s, { u"Débito"_s, u"Crédito"_s } } },
    };
    return *tabelas.find(pTipo);
}

} // namespace

int TPN_Consulta::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
    bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction)
{
    return Comum::Cadastro(pTitulo, pWhere, pAddFiltro, pConsultaAutomatica, pAtivo, pTransaction);
}

int TPN_Consulta::Empresa(const QString &pWhere, bool pAddFiltro)
{
    return Empresas(pWhere, pAddFiltro, nullptr);
}

int TPN_Consulta::Empresas(const QString &pWhere, bool pAddFiltro, TAbsTransaction *pTransaction)
{
    return TCatalogoGeral::Empresas(kEdicao, pWhere, pAddFiltro, pTransaction);
}

int TPN_Consulta::Cliente(const QString &pWhere, bool pAtivo)
{
    return TCatalogoGeral::Cliente(kEdicao, pWhere, pAtivo, false, false);
}

int TPN_Consulta::Representante()
{
    return Comum::Vendedor(TVendedorTipo::VendTp_Externo, 0);
}

int TPN_Consulta::Vendedor(TVendedorTipo pTipoVendedor, int pEmpresa)
{
    return Comum::Vendedor(pTipoVendedor, pEmpresa);
}

Variant TPN_Consulta::VendedorComLogin(int pEmpresa, const QString &pFieldResult)
{
    return TCatalogoGeral::VendedorComLogin(pEmpresa, pFieldResult);
}

int TPN_Consulta::VendedorInterno()
{
    return Comum::VendedorInterno(0);
}
int TPN_Consulta::VendedorExterno()
{
    return Comum::VendedorExterno(1);
}

int TPN_Consulta::Versao(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica consulta;
    Definir(consulta, Titulo(pTitulo, u"Consulta de Versao"_s), u"select * from VERSAO"_s, SeNaoVazio(pWhere),
        u"ID desc"_s);
    Colunas(consulta, { { u"ID"_s, u"ID"_s, 53 }, { u"Descrição"_s, u"DESCRICAO"_s, 260 } });
    FiltroInteiro(consulta, u"ID"_s, u"ID"_s, u"ID"_s);
    consulta.AddFiltro(
        u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_ComMascara, QString());
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::Transportadora(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora(kEdicao, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::Transportadora2(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora2(pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::Transportadora3(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    return TCatalogoGeral::Transportadora3(kEdicao, pWhere, pAddFiltro, pConsultaAutomatica);
}

int TPN_Consulta::Fornecedor(const QString &pWhere, bool pAtivo)
{
    return TCatalogoGeral::Fornecedor(kEdicao, pWhere, pAtivo);
}

int TPN_Consulta::FornecedorExterno(const QString &pWhere)
{
    return TCatalogoGeral::FornecedorExterno(pWhere);
}

int TPN_Consulta::EnderecoCompleto(int pIdCliente, TEnderecoTipo pTipoEnd)
{
    return TCatalogoGeral::EnderecoCompleto(pIdCliente, pTipoEnd);
}

int TPN_Consulta::EnderecoEntrega(int pIdCliente)
{
    return TCatalogoGeral::EnderecoEntrega(pIdCliente);
}
int TPN_Consulta::EmpresaConveniada()
{
    return TCatalogoGeral::EmpresaConveniada();
}
int TPN_Consulta::Funcao()
{
    return TCatalogoGeral::Funcao();
}
int TPN_Consulta::Funcionario(const QString &pWhere)
{
    return TCatalogoGeral::Funcionario(kEdicao, pWhere);
}

int TPN_Consulta::ClienteFornecedor(const QString &pWhere)
{
    return TCatalogoGeral::ClienteFornecedor(kEdicao, pWhere);
}

int TPN_Consulta::ClientePorContabilista(int pContabilista)
{
    return TCatalogoGeral::ClientePorContabilista(kEdicao, pContabilista);
}

int TPN_Consulta::Veiculo(const QString &pWhere)
{
    return TCatalogoGeral::Veiculo(kEdicao, pWhere);
}
int TPN_Consulta::Apuracao(const QString &pWhere)
{
    return TCatalogoGeral::Apuracao(kEdicao, pWhere);
}

int TPN_Consulta::ModuloEcommerce()
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Consulta de Módulos do E-Commerce"_s, u"select mod.* from ECM_MODULO mod"_s,
        QString(), u"mod.NOME_MODULO"_s);
    Colunas(consulta, { { u"Código"_s, u"ID"_s, 53 }, { u"Módulo"_s, u"NOME_MODULO"_s, 260 } });
    FiltroTexto(consulta, u"Descrição"_s, u"NOME_MODULO"_s, u"mod.NOME_MODULO"_s);
    return ExecutarInteiro(consulta);
}

int TPN_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

int TPN_Consulta::FaturaPrazo(bool pFiltro, const QString &pWhere)
{
    return TCatalogoGeral::FaturaPrazo(pFiltro, pWhere, GanchoTexto(TTextoColunaTipo::TipoPrazo));
}

int TPN_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro)
{
    return TCatalogoGeral::TipoPagamento(kEdicao, pWhere, pAddFiltro, false);
}

int TPN_Consulta::StatusCliente()
{
    return TCatalogoGeral::StatusCliente();
}

QString TPN_Consulta::TextoColuna(
    TTextoColunaTipo pTipo, const QString &pCampo, const Variant &pValor, const QString &pTexto)
{
    const TTabelaTexto &tabela = TabelaTexto(pTipo);
    if (pCampo != tabela.Campo)
        return pTexto;
    if (pValor.IsNullOrEmpty())
        return u"INDEFINIDO"_s;
    const int valor = pValor.AsInteger();
    return valor >= 0 && valor < tabela.Textos.size() ? tabela.Textos[valor] : pTexto;
}

TField::TFieldGetTextEvent TPN_Consulta::GanchoTexto(TTextoColunaTipo pTipo)
{
    return Gancho([pTipo](const QString &pCampo, const Variant &pValor, const QString &pTexto) {
        return TextoColuna(pTipo, pCampo, pValor, pTexto);
    });
}

} // namespace bPN_ConsultaRelatorioDinamico
