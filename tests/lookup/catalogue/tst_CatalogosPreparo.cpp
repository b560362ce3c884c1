#include "tst_CatalogoDeclaracoes.h"

#include "data/TBaseDadosCEP.h"
#include "lookup/catalogue/TPN_Consulta.h"
#include "lookup/catalogue/TPN_ConsultaComum.h"
#include "lookup/catalogue/TPN_ConsultaEspecifica.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;

namespace {

using TChamada = std::function<void()>;

// Every member of the three catalogues, with arguments that reach each of its conditions.
QList<std::pair<const char *, TChamada>> Membros()
{
    using C = TPN_ConsultaComum;
    using S = TPN_Consulta;
    using E = TPN_ConsultaEspecifica;
    const QString w = u"1=1"_s;
    return {
        { "C::Cadastro",
            [] { C::Cadastro(u"T"_s, u"Cad.ID > 0"_s, true, true, false, nullptr, false, true); } },
        { "C::Cadastro kinds",
            [] {
                C::Cadastro(u"T"_s, { CadTp_Empresa, CadTp_Fornecedor, CadTp_Contabilidade });
            } },
        { "C::Empresa", [] { C::Empresa(); } },
        { "C::Cliente", [] { C::Cliente(); } },
        { "C::Vendedor", [] { C::Vendedor(TVendedorTipo::VendTp_Externo, 5); } },
        { "C::VendedorInterno", [] { C::VendedorInterno(0); } },
        { "C::VendedorExterno", [] { C::VendedorExterno(1); } },
        { "C::Contabilista", [] { C::Contabilista(); } },
        { "C::FuncionarioContabilidade", [w] { C::FuncionarioContabilidade(u"T"_s, w); } },
        { "C::FuncionarioContabilidade kinds",
            [] {
                C::FuncionarioContabilidade(
                    u"T"_s, TCadastroTipos { CadTp_Funcionario, CadTp_Contabilidade });
            } },
        { "C::FuncionarioBancoHoras", [w] { C::FuncionarioBancoHoras(w); } },
        { "C::CadastroEMail", [w] { C::CadastroEMail(w); } },
        { "C::ClienteCredito", [] { C::ClienteCredito(); } },
        { "C::VendaGrupo", [] { C::VendaGrupo(); } },
        { "C::EmpresasGrupo", [] { C::EmpresasGrupo(); } },
        { "C::BaseOrigem", [] { C::BaseOrigem(); } },
        { "C::LayOut kind", [] { C::LayOut(LyTp_Kiosk); } },
        { "C::LayOut", [w] { C::LayOut(w); } },
        { "C::EMail", [] { C::EMail(); } },
        { "C::Municipios", [w] { C::Municipios(w, true, QString()); } },
        { "C::Paises", [w] { C::Paises(w); } },
        { "C::PedidoPromocao", [w] { C::PedidoPromocao(w); } },
        { "C::ProdutoServicoGrupo", [w] { C::ProdutoServicoGrupo(w); } },
        { "C::ProdutoLote", [w] { C::ProdutoLote(w); } },
        { "C::CNAE", [w] { C::CNAE(w); } },
        { "C::TipoServico", [] { C::TipoServico(); } },
        { "C::ProdutoFiscalGrupo", [] { C::ProdutoFiscalGrupo(); } },
        { "C::ListaServico", [] { C::ListaServico(); } },
        { "C::HorarioREP", [] { C::HorarioREP(); } },
        { "C::RelogioREP", [] { C::RelogioREP(); } },
        { "C::UsuarioREP", [w] { C::UsuarioREP(w); } },
        { "C::HExtraREP", [] { C::HExtraREP(); } },
        { "C::Departamento", [] { C::Departamento(); } },
        { "C::Documento", [w] { C::Documento(w); } },
        { "C::Funcao", [] { C::Funcao(); } },
        { "C::ObservacaoFiscal", [] { C::ObservacaoFiscal(); } },
        { "C::ConfigPix", [w] { C::ConfigPix(w); } },
        { "C::ConfiguracaoPix", [] { C::ConfiguracaoPix(3); } },
        { "C::HistoricoLotePreco", [w] { C::HistoricoLotePreco(w, QString()); } },
        { "C::HistoricoLotePrecoTabelas", [w] { C::HistoricoLotePrecoTabelas(w, QString()); } },
        { "C::ProdutoCodigoBarraSemPreco", [w] { C::ProdutoCodigoBarraSemPreco(w); } },
        { "C::ProdutoReferenciaSemPreco", [w] { C::ProdutoReferenciaSemPreco(w); } },
        { "C::ProdutoIDSemPreco", [w] { C::ProdutoIDSemPreco(w); } },
        { "C::ProdutoCodigoBarraSemPrecoMenorCodigoBarra",
            [w] { C::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(w); } },
        { "C::ProdutoCodigoBarraSemPrecoPorFornecedor",
            [] { C::ProdutoCodigoBarraSemPrecoPorFornecedor(u"2"_s); } },
        { "C::EstoqueUnificado", [] { C::EstoqueUnificado(1); } },
        { "C::EmpresaUnificada", [] { C::EmpresaUnificada(1); } },
        { "C::ClassificacaoFiscal", [w] { C::ClassificacaoFiscal(w); } },
        { "C::ClassificacaoFiscalResultClass", [] { C::ClassificacaoFiscalResultClass(TNCM_Status(2)); } },
        { "C::ClassificacaoFiscalSemSimilarNasc", [w] { C::ClassificacaoFiscalSemSimilarNasc(1, w); } },
        { "C::NotaFiscalItem", [w] { C::NotaFiscalItem(w); } },
        { "C::NotaFiscal", [w] { C::NotaFiscal(w, u"ID"_s, false, true); } },
        { "C::NotaFiscalCopia", [w] { C::NotaFiscalCopia(w, u"ID"_s); } },
        { "C::NotaFiscalVariant", [w] { C::NotaFiscalVariant(w, u"CHAVE_ACESSO"_s, false, true); } },
        { "C::ContaCorrente",
            [] {
                C::ContaCorrente(3, { CCTp_Banco, CCTp_Caixa, CCTp_Cheque }, true, true, true);
            } },
        { "C::TalaoCheque", [w] { C::TalaoCheque(w, true, false); } },
        { "S::Cadastro", [] { S::Cadastro(u"T"_s, QString(), true, false, true, nullptr, false, false); } },
        { "S::Empresa", [w] { S::Empresa(w); } },
        { "S::Empresas", [w] { S::Empresas(w, true, nullptr); } },
        { "S::Cliente", [w] { S::Cliente(w, true, false, true); } },
        { "S::ClienteFornecedor", [w] { S::ClienteFornecedor(w); } },
        { "S::ClientePorContabilista", [] { S::ClientePorContabilista(4); } },
        { "S::ClientePorEndereco", [w] { S::ClientePorEndereco(w, false); } },
        { "S::ClientePorEnderecoMod2", [w] { S::ClientePorEnderecoMod2(w, false); } },
        { "S::Fornecedor", [w] { S::Fornecedor(w, false); } },
        { "S::FornecedorExterno", [w] { S::FornecedorExterno(w); } },
        { "S::Transportadora", [w] { S::Transportadora(w, true, false); } },
        { "S::Transportadora2", [w] { S::Transportadora2(w, true, false); } },
        { "S::Transportadora3", [w] { S::Transportadora3(w, true, false); } },
        { "S::EmpresaConveniada", [] { S::EmpresaConveniada(); } },
        { "S::Funcionario", [w] { S::Funcionario(w); } },
        { "S::Tecnico", [w] { S::Tecnico(w); } },
        { "S::Funcao", [] { S::Funcao(); } },
        { "S::Representante", [] { S::Representante(); } },
        { "S::Vendedor", [] { S::Vendedor(TVendedorTipo::VendTp_Interno, 2); } },
        { "S::VendedorInterno", [] { S::VendedorInterno(); } },
        { "S::VendedorExterno", [] { S::VendedorExterno(); } },
        { "S::VendedorComLogin", [] { S::VendedorComLogin(3, u"NOME"_s); } },
        { "S::EnderecoCompleto", [] { S::EnderecoCompleto(1, EndTp_PrestacaoServico); } },
        { "S::EnderecoEntrega", [] { S::EnderecoEntrega(1); } },
        { "S::GrupoEstoque", [w] { S::GrupoEstoque(w); } },
        { "S::StatusCliente", [] { S::StatusCliente(); } },
        { "S::Veiculo", [w] { S::Veiculo(w); } },
        { "S::VeiculoReboque", [w] { S::VeiculoReboque(w); } },
        { "S::VeiculoTracao", [w] { S::VeiculoTracao(w); } },
        { "S::Apuracao", [w] { S::Apuracao(w); } },
        { "S::FaturaPrazo", [w] { S::FaturaPrazo(w); } },
        { "S::TipoPagamento", [w] { S::TipoPagamento(w, true, true); } },
        { "E::BaseDados", [] { E::BaseDados(); } },
        { "E::Requisicao", [] { E::Requisicao(QString()); } },
        { "E::RequisicaoTeste", [] { E::RequisicaoTeste(QString()); } },
        { "E::Tarefa", [w] { E::Tarefa(w); } },
        { "E::Suporte", [] { E::Suporte(QString()); } },
        { "E::FuncionarioCargo kind", [] { E::FuncionarioCargo(TCargoTipo::CarTp_Suporte); } },
        { "E::FuncionarioCargo", [w] { E::FuncionarioCargo(w); } },
        { "E::Versao", [w] { E::Versao(w, QString()); } },
        { "E::Sistema", [w] { E::Sistema(w, QString()); } },
        { "E::Projeto", [w] { E::Projeto(w, QString()); } },
        { "E::UsuarioStatus", [w] { E::UsuarioStatus(w); } },
        { "E::DataCenter", [w] { E::DataCenter(w); } },
        { "E::Veiculo", [w] { E::Veiculo(w); } },
        { "E::Funcao", [] { E::Funcao(); } },
        { "E::SuporteChat", [] { E::SuporteChat(1); } },
        { "E::MensalidadeReajuste", [] { E::MensalidadeReajuste(); } },
        { "E::MensalidadeEmpresaCentral", [] { E::MensalidadeEmpresaCentral(); } },
        { "E::MensalidadeEmpresaCentralNovo", [] { E::MensalidadeEmpresaCentralNovo(1); } },
        { "E::Mensalidade", [] { E::Mensalidade(1); } },
        { "E::Anexo", [w] { E::Anexo(w); } },
        { "E::Orcamento", [w] { E::Orcamento(w); } },
        { "E::Hospedagem", [w] { E::Hospedagem(w); } },
        { "E::DepartamentoSuporte", [] { E::DepartamentoSuporte(); } },
        { "E::Evento", [w] { E::Evento(w); } },
        { "E::Tag", [w] { E::Tag(w); } },
        { "E::Equipe", [w] { E::Equipe(3, w); } },
        { "E::Recurso", [w] { E::Recurso(w); } },
        { "E::TokenMobile", [w] { E::TokenMobile(w); } },
        { "E::Motivo", [w] { E::Motivo(w); } },
        { "E::ClienteTipo", [w] { E::ClienteTipo(w); } },
        { "E::ReplicadorCentral", [] { E::ReplicadorCentral(u"1"_s); } },
        { "E::ContaMatera", [w] { E::ContaMatera(w); } },
        { "E::ContaComissao", [w] { E::ContaComissao(CtaOr_CtaReceber, w); } },
    };
}

TEST(CatalogosPreparo, EveryMemberStatementAndFilterPreparesOnTheSchema)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    TestSupport::TObservador(caminho).Executar(TestCatalogo::kTabelaPedido);
    QStringList recusadas;
    for (const auto &[nome, chamada] : Membros()) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

} // namespace
