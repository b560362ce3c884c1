#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

#include "ui_vcl/AmbienteToolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace {

// What the user does in the dialog once it is shown; the shown texts are kept.
struct TUsuario {
    QStringList Mostrados;
    int Altura = 0;
    QString Titulo;
    int LarguraLista = 0;

    void AoAbrir(std::function<void(TfOtr_ConsultaTipo &)> pAcao)
    {
        QTimer::singleShot(0, [this, pAcao] {
            for (TPNForm *form : TPNForm::Forms())
                if (auto *dialogo = qobject_cast<TfOtr_ConsultaTipo *>(form); dialogo && dialogo->Modal()) {
                    Mostrados.clear();
                    for (int i = 0; i < dialogo->ListBox_Principal()->count(); ++i)
                        Mostrados << dialogo->ListBox_Principal()->item(i)->text();
                    Altura = dialogo->height();
                    Titulo = dialogo->Caption();
                    LarguraLista = dialogo->ListBox_Principal()->width();
                    pAcao(*dialogo);
                    return;
                }
        });
    }
};

void Tecla(TfOtr_ConsultaTipo &pDialogo, int pTecla, Qt::KeyboardModifiers pModificadores = Qt::NoModifier)
{
    QKeyEvent evento(QEvent::KeyPress, pTecla, pModificadores);
    QApplication::sendEvent(pDialogo.ListBox_Principal(), &evento);
}

// Walks down from the first option with the arrow key and confirms with Enter.
std::function<void(TfOtr_ConsultaTipo &)> Escolhe(int pPosicao)
{
    return [pPosicao](TfOtr_ConsultaTipo &d) {
        for (int i = 0; i < pPosicao; ++i)
            QTest::keyClick(d.ListBox_Principal(), Qt::Key_Down);
        QTest::keyClick(d.ListBox_Principal(), Qt::Key_Return);
    };
}

const std::function<void(TfOtr_ConsultaTipo &)> Cancela
    = [](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Escape); };

// Any class function's result as text, so byte, Integer and text results share one table.
template <typename TFuncao> std::function<QString()> Resultado(TFuncao pFuncao)
{
    return [pFuncao] {
        if constexpr (std::is_same_v<decltype(pFuncao()), QString>)
            return pFuncao();
        else
            return QString::number(pFuncao());
    };
}

} // namespace

class TfOtr_ConsultaTipoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }
    void SetUp() override { TDadosGerais::getInstance().SetSistemaTouch(false); }
    TUsuario Usuario;
};

// Every list of the catalogue: its title and width, how many options it shows (what it leaves
// out), the text at one position, the value that position maps to, and what a cancel gives.
TEST_F(TfOtr_ConsultaTipoTest, CatalogueShowsEachListAndMapsTheChosenOption)
{
    using T = TfOtr_ConsultaTipo;
    using P = TTipoPedidoTipo;
    struct TCaso {
        const char *Nome;
        std::function<QString()> Funcao;
        QString Titulo;
        int Largura;
        int Mostrados;
        int Posicao;
        QString Texto; // shown at Posicao, after its number
        QString Escolhido;
        QString Cancelado;
    };
    const QString aquisicao = QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços.");
    const TCaso casos[] = {
        { "FinalizacaoDeSuporte first", Resultado([] { return T::FinalizacaoDeSuporte(true); }),
            "Finalização de Suporte", 700, 7, 6, "Sem Contato com cliente - Pausar", "6", "255" },
        { "FinalizacaoDeSuporte", Resultado([] { return T::FinalizacaoDeSuporte(false); }),
            "Finalização de Suporte", 700, 8, 7, "Sem Contato com cliente - Lista de Espera", "7", "255" },
        { "FinalizacaoTarefaInterna", Resultado([] { return T::FinalizacaoTarefaInterna(false); }),
            "Finalização de Tarefa Interna", 700, 3, 2, "Repassar para outro Técnico", "2", "255" },
        { "FinalizacaoTarefaExterna", Resultado([] { return T::FinalizacaoTarefaInterna(true); }),
            "Finalização de Tarefa Externa", 700, 2, 1, "Pausar Atendimento", "1", "255" },
        { "FreteConfigTipo", Resultado(&T::FreteConfigTipo), "Tipo de Frete", 700, 3, 2, "DLog", "2", "255" },
        { "FreteTipo", Resultado(&T::FreteTipo), "Tipo de Frete", 700, 2, 1, "Digitar volumes", "1", "255" },
        { "MDFeFluxoNFe", Resultado(&T::MDFeFluxoNFe), "Manifestar sobre NFe's", 700, 2, 1, "Entrada", "1",
            "255" },
        { "ModoLayoutMiniImpressora", Resultado(&T::ModoLayoutMiniImpressora),
            "Tipo de Layout de Mini Impressora", 700, 2, 1, "Novo (Respeita tamanho de fonte)", "1", "255" },
        { "TarefaTipo", Resultado(&T::TarefaTipo), "Tipo de Tarefa", 700, 9, 8, "Dinâmico", "8", "255" },
        { "TipoCobranca", Resultado(&T::TipoCobranca), "Tipo de Cobrança", 700, 6, 5, "PIX", "5", "255" },
        { "TipoCobrancaInt", Resultado(&T::TipoCobrancaInt), "Tipo de Cobrança", 700, 6, 3, "Cartão", "3",
            "-1" },
        { "DepartamentoCargo", Resultado(&T::DepartamentoCargo), "Consulta de Departamento", 700, 10, 9,
            "Requisitos", "9", "255" },
        { "DigitacaoTipo", Resultado(&T::DigitacaoTipo), "Tipo de Digitação", 700, 2, 1, "Manual", "1",
            "255" },
        { "DocumentoFiscalEletronico NF-e", Resultado(&T::DocumentoFiscalEletronico),
            "Documento Fiscal Eletrônico", 700, 2, 0, "55 - Nota Fiscal Eletrônica", "24", "255" },
        { "DocumentoFiscalEletronico NFC-e", Resultado(&T::DocumentoFiscalEletronico),
            "Documento Fiscal Eletrônico", 700, 2, 1, "65 - NFC-e - Nota F. Eletr. Consumidor Final", "33",
            "255" },
        { "BaseLegalDescEspecificacaoCalc", Resultado([] { return T::BaseLegalDescEspecificacaoCalc(); }),
            "Especificação de Cálculo", 700, 7, 6, "Imbutido no ICMS Proprio", "6", "255" },
        { "BaseLegalDescEspecificacaoCalc destino",
            Resultado([] { return T::BaseLegalDescEspecificacaoCalc(true); }), "Especificação de Cálculo",
            700, 6, 5, "Somente a 4% sem FCP", "5", "255" },
        { "BaseLegalDescEspecificacaoCalc sem destino",
            Resultado([] { return T::BaseLegalDescEspecificacaoCalc(false); }), "Especificação de Cálculo",
            700, 1, 0, "Imbutido no ICMS Proprio", "6", "6" },
        { "BaseLegalDescTipo", Resultado(&T::BaseLegalDescTipo), "Tipo de Descrição de Base Legal", 700, 2, 1,
            "Pauta", "1", "255" },
        { "ComodatoTipo", Resultado(&T::ComodatoTipo), "Movimento de Comodato", 700, 3, 2, "Venda", "2",
            "255" },
        { "ConfigPixMatera", Resultado(&T::ConfigPixMatera), "Tipo de Configuração PIX", 700, 2, 0,
            "Norvia Pix", "0", "255" },
        { "ConsignacaoTipo", Resultado(&T::ConsignacaoTipo), "Movimento de Consignação", 700, 4, 3,
            "Devolução Real", "3", "255" },
        { "CtaPagarPgtoChequeTipo emissao", Resultado(&T::CtaPagarPgtoChequeTipo), "Pagamento Com Cheque",
            700, 2, 0, "Emissão de Cheque", "2", "255" },
        { "CtaPagarPgtoChequeTipo repasse", Resultado(&T::CtaPagarPgtoChequeTipo), "Pagamento Com Cheque",
            700, 2, 1, "Repasse de Cheque", "3", "255" },
        { "ProdutoTipo", Resultado(&T::ProdutoTipo), "Tipo de Produto", 700, 18, 17,
            "00 - Mercadoria para Revenda - Vale Presente", "17", "255" },
        { "ReceitaTipo", Resultado(&T::ReceitaTipo), "Tipo de Receita", 700, 10, 9, "Conta Digital", "9",
            "-1" },
        { "RequisicaoOrcamento aprovado", Resultado(&T::RequisicaoOrcamento), "Finalização", 700, 4, 0,
            "Aprovado", "1", "0" },
        { "RequisicaoOrcamento abandonado", Resultado(&T::RequisicaoOrcamento), "Finalização", 700, 4, 3,
            "Abandonado", "4", "0" },
        { "RequisicaoTesteErro", Resultado(&T::RequisicaoTesteErro), "Tipo de Erro", 700, 4, 3,
            "Descrição Insuficiente", "6", "255" },
        { "RequisicaoTesteErro checklist", Resultado(&T::RequisicaoTesteErro), "Tipo de Erro", 700, 4, 2,
            "Erro de verificação de checklist - Check List", "3", "255" },
        { "RTCCredito", Resultado(&T::RTCCredito), "Tipo de Nota de Crédito RTC", 700, 3, 2,
            "Retorno por recusa parcial na entrega.", "6", "255" },
        { "RTCCredito reducao", Resultado(&T::RTCCredito), "Tipo de Nota de Crédito RTC", 700, 3, 1,
            "Redução de valores (Quantidade / Valor Unit.)", "4", "255" },
        { "StatusCentroCusto", Resultado(&T::StatusCentroCusto), "Status do Centro de Custo", 700, 2, 1,
            "Inativo", "1", "255" },
        { "StatusProduto", Resultado(&T::StatusProduto), "Status do Produto", 700, 2, 1, "Inativo", "1",
            "255" },
        { "ChamadoConclusao", Resultado([] { return T::ChamadoConclusao(false); }), "Tipo", 700, 6, 5,
            "Tarefa em desenvolvimento", "5", "255" },
        { "ChamadoConclusao sugestao", Resultado([] { return T::ChamadoConclusao(true); }), "Tipo", 700, 8, 7,
            "Sugestão Reprovada", "7", "255" },
        { "ChavePIX", Resultado(&T::ChavePIX), "Tipo de Chave PIX", 700, 4, 3, "Chave Aleatória", "3",
            "255" },
        { "CnpjCPFPinpad juridico", Resultado(&T::CnpjCPFPinpad), "Tipo de Pessoa", 700, 2, 0, "Jurídico",
            "J", "" },
        { "CnpjCPFPinpad fisico", Resultado(&T::CnpjCPFPinpad), "Tipo de Pessoa", 700, 2, 1, "Físico", "F",
            "" },
        { "OperacaoFinalidade", Resultado([] { return T::OperacaoFinalidade(QString()); }),
            "Operação de Finalidade", 700, 4, 3, "Operação sem retencão de ST por decreto/benefício", "4",
            "255" },
        { "OperacaoFinalidade descricao",
            Resultado([] { return T::OperacaoFinalidade(QStringLiteral("Item 3")); }),
            "Operação de Finalidade - Item 3", 700, 4, 2, "Uso/Consumo com diferencial de Alíquota", "2",
            "255" },
        { "TipoDePedidoTipo", Resultado([] {
             return T::TipoDePedidoTipo(
                 { P::TpPedTp_Comodato, P::TpPedTp_Venda, P::TpPedTp_ComodatoDevolucao });
         }),
            "Tipo de Pedido", 700, 3, 2, "Comodato - Devolução", "29", "255" },
        { "TipoDePedidoTipo first", Resultado([] {
             return T::TipoDePedidoTipo({ P::TpPedTp_Comodato, P::TpPedTp_Venda });
         }),
            "Tipo de Pedido", 700, 2, 0, "Comodato", "28", "255" },
        { "TipoDeEndereco", Resultado([] { return T::TipoDeEndereco(false, false); }), "Tipo de Endereco",
            700, 2, 1, "Cobrança", "1", "255" },
        { "TipoDeEndereco entrega", Resultado([] { return T::TipoDeEndereco(true, false); }),
            "Tipo de Endereco", 700, 3, 2, "Entrega", "2", "255" },
        { "TipoDeEndereco servico", Resultado([] { return T::TipoDeEndereco(false, true); }),
            "Tipo de Endereco", 700, 3, 2, "Prestação de Serviço", "4", "255" },
        { "TipoDeEndereco ambos", Resultado([] { return T::TipoDeEndereco(true, true); }), "Tipo de Endereco",
            700, 4, 3, "Prestação de Serviço", "4", "255" },
        { "TipoDeEnderecoPDV", Resultado([] { return T::TipoDeEnderecoPDV(false); }), "Tipo de Endereco", 700,
            2, 1, "Entrega", "2", "255" },
        { "TipoDeEnderecoPDV cobranca", Resultado([] { return T::TipoDeEnderecoPDV(true); }),
            "Tipo de Endereco", 700, 3, 1, "Cobrança", "1", "255" },
        { "TipoDeVendedor", Resultado(&T::TipoDeVendedor), "Tipo de Vendedor", 700, 2, 1, "Externo", "1",
            "255" },
        { "TipoFuncao", Resultado(&T::TipoFuncao), "Função", 700, 2, 1, "Departamento", "1", "255" },
        { "TipoGeracaoNF", Resultado(&T::TipoGeracaoNF), "Gerar nota de: ", 400, 3, 2,
            "Apenas NFS-e (serviços)", "2", "255" },
        { "TipoNotaBeneficiamento", Resultado(&T::TipoNotaBeneficiamento), "Tipo de Nota de Beneficiamento",
            700, 2, 1, "Tecido", "1", "255" },
        { "TipoProcessoVenda", Resultado(&T::TipoProcessoVenda), "Processo de Venda", 700, 8, 7,
            "Pedido Cancelado", "7", "255" },
        { "TipoRefeicaoBistro", Resultado(&T::TipoRefeicaoBistro), "Tipo de Refeição", 700, 4, 3, "Pizza",
            "3", "255" },
        { "TipoTurno", Resultado(&T::TipoTurno), "Tipo de Turno", 700, 3, 2, "Folga em Dia Útil", "2",
            "255" },
        { "PedidoCalculoTipo", Resultado(&T::PedidoCalculoTipo), "Tipo de Calculo", 700, 2, 1,
            "Somente Valores (Sem Produtos)", "1", "255" },
        { "TipoImpressaoRomaneio", Resultado(&T::TipoImpressaoRomaneio), "Tipo de Impressao", 700, 2, 1,
            "Impressao Conferente", "1", "-1" },
        { "UFSigla", Resultado(&T::UFSigla), "UF", 700, 28, 27, "SP", "SP", "" },
        { "OperacaoNotaFiscal", Resultado(&T::OperacaoNotaFiscal), "Nota Fiscal", 700, 4, 3,
            "Importar do XML", "3", "255" },
        { "OperacaoFinanceira", Resultado(&T::OperacaoFinanceira), "Tipo de Pagamento", 700, 2, 1, "Crédito",
            "1", "255" },
        { "TipoCadastroUnidade", Resultado(&T::TipoCadastroUnidade),
            "Cadastro de Unidade Conversão/Semelhante", 700, 2, 1, "Unidade Semelhante", "1", "255" },
        { "OSAbrirPrimeiroPedido", Resultado(&T::OSAbrirPrimeiroPedido), "Abrir o pedido", 700, 2, 1,
            "Abrir pedido com os Produtos", "1", "255" },
        { "OSSistemaAbrirPedido", Resultado(&T::OSSistemaAbrirPedido), "Abrir o Pedido da OS", 700, 2, 1,
            "PDV", "1", "255" },
        { "PedidoBaixa", Resultado(&T::PedidoBaixa), "Baixa Do Pedido", 700, 2, 1, "Baixa Parcial dos Itens",
            "1", "255" },
        { "PedidoEntregaTipoData", Resultado(&T::PedidoEntregaTipoData), "Tipo de Data", 700, 2, 1,
            "Data de Envio", "1", "255" },
        { "OperacaoDevolucao", Resultado(&T::OperacaoDevolucao), "Devolução", 700, 2, 1, "Digitação Manual",
            "1", "255" },
        { "NFEGeraServico", Resultado(&T::NFEGeraServico), "Gera Serviço", 370, 2, 1,
            "Ignorar os Serviços e gerar somente NF-e de produtos", "1", "255" },
        { "NFEmissaoTipo", Resultado(&T::NFEmissaoTipo), "Emissão", 700, 2, 1, "Emissão Terceiros", "1",
            "255" },
        { "ProdutoExcluir", Resultado(&T::ProdutoExcluir), "Excluir", 700, 2, 1, "Somente este produto", "1",
            "255" },
        { "NFEServicoEmissao", Resultado(&T::NFEServicoEmissao), "Nota Fiscal de Serviço, Emissao.", 700, 2,
            1, "Terceiros", "1", "255" },
        { "NfInformacoesAdd", Resultado(&T::NfInformacoesAdd), "Tipo de informação Adicional:", 700, 6, 0,
            "Veículos Novos", "1", "255" },
        { "NfInformacoesAdd exportacao", Resultado(&T::NfInformacoesAdd),
            "Tipo de informação Adicional:", 700, 6, 5, "Exportação", "6", "255" },
        { "NFEAquisicaoServicos", Resultado(&T::NFEAquisicaoServicos), aquisicao, 500, 15, 0,
            "06 - Nota Fiscal/Conta de Energia Elétrica", "3", "255" },
        { "NFEAquisicaoServicos last", Resultado(&T::NFEAquisicaoServicos), aquisicao, 500, 15, 14,
            "66 - NF3e - Nota F. de Energia Elétrica Eletrônica", "34", "255" },
        { "NFEAquisicaoServicosC500", Resultado(&T::NFEAquisicaoServicosC500), aquisicao, 500, 4, 1,
            "66 - NF3e - Nota F. de Energia Elétrica Eletrônica", "34", "255" },
        { "NFEAquisicaoServicosD100", Resultado(&T::NFEAquisicaoServicosD100), aquisicao, 500, 9, 8,
            "57 - Conhecimento de Transporte Eletrônico (CT-e)", "31", "255" },
        { "NFEAquisicaoServicosD500D700", Resultado(&T::NFEAquisicaoServicosD500D700), aquisicao, 500, 3, 2,
            "62 - Nota Fiscal de Serviço de Comunicação Eletrônica", "35", "255" },
        { "NFEAquisicaoServicosD500", Resultado(&T::NFEAquisicaoServicosD500), aquisicao, 500, 3, 0,
            "21 - Nota Fiscal de Serviço de Comunicação", "16", "255" },
        { "TipoPagamento", Resultado(&T::TipoPagamento), "Tipo de Pagamento", 700, 23, 22,
            "24 - TEF - \"Book Transfer\"", "22", "255" },
        { "GNRETipo", Resultado(&T::GNRETipo), "Tipo de Produto", 700, 2, 1, "GNRE On-Line", "1", "255" },
        { "GrauRepasseSuporte 3", Resultado([] { return T::GrauRepasseSuporte(3); }),
            "Repasse para o próximo Grau", 700, 3, 1, "Grau 2", "2", "255" },
        { "GrauRepasseSuporte 9", Resultado([] { return T::GrauRepasseSuporte(9); }),
            "Repasse para o próximo Grau", 700, 6, 5, "Grau 6", "6", "255" },
        { "EntregaTipo", Resultado(&T::EntregaTipo), "Tipo de Entrega", 700, 2, 1, "Parcial", "1", "255" },
        { "EventoEntrega", Resultado(&T::EventoEntrega), "Evento de Entrega", 700, 2, 1,
            "Insucesso na Entrega da NF-e", "1", "255" },
        { "ImpClienteDuplicado", Resultado(&T::ImpClienteDuplicado),
            "Caso haja registros com o mesmo CPF/CNPJ", 700, 2, 1, "Ignorar registro", "1", "255" },
        { "ImpressaoBoletoTipo", Resultado(&T::ImpressaoBoletoTipo), "Impressão de Boletos", 700, 4, 3,
            "Somente Ativos e Pendentes", "3", "255" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Usuario.AoAbrir(Escolhe(caso.Posicao));
        EXPECT_EQ(caso.Funcao(), caso.Escolhido);
        EXPECT_EQ(Usuario.Titulo, caso.Titulo);
        EXPECT_EQ(Usuario.LarguraLista, caso.Largura);
        ASSERT_EQ(Usuario.Mostrados.size(), caso.Mostrados);
        EXPECT_EQ(Usuario.Mostrados.at(caso.Posicao), QString::number(caso.Posicao + 1) + "- " + caso.Texto);
        Usuario.AoAbrir(Cancela);
        EXPECT_EQ(caso.Funcao(), caso.Cancelado) << "on cancel";
    }
}

TEST_F(TfOtr_ConsultaTipoTest, ACancelNeverComesBackAsAnOfferedValue)
{
    const std::function<int()> funcoes[] = {
        [] { return TfOtr_ConsultaTipo::FinalizacaoDeSuporte(false); },
        [] { return TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(false); },
        [] { return TfOtr_ConsultaTipo::TarefaTipo(); },
        [] { return TfOtr_ConsultaTipo::DepartamentoCargo(); },
        [] { return TfOtr_ConsultaTipo::RequisicaoTesteErro(); },
        [] { return TfOtr_ConsultaTipo::ChamadoConclusao(true); },
        [] { return TfOtr_ConsultaTipo::OperacaoFinanceira(); },
        [] { return TfOtr_ConsultaTipo::TipoPagamento(); },
        [] { return TfOtr_ConsultaTipo::GrauRepasseSuporte(6); },
    };
    for (const auto &funcao : funcoes) {
        Usuario.AoAbrir(Cancela);
        EXPECT_EQ(funcao(), TfOtr_ConsultaTipo::kCancelado);
    }
    Usuario.AoAbrir(Cancela);
    EXPECT_EQ(TfOtr_ConsultaTipo::RequisicaoOrcamento(), 0) << "never one of the statuses 1 to 4";
    Usuario.AoAbrir(Cancela);
    EXPECT_TRUE(TfOtr_ConsultaTipo::UFSigla().isEmpty());
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { d.Close(); });
    EXPECT_EQ(TfOtr_ConsultaTipo::TarefaTipo(), TfOtr_ConsultaTipo::kCancelado) << "window closed";
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Return); });
    EXPECT_EQ(TfOtr_ConsultaTipo::GrauRepasseSuporte(0), TfOtr_ConsultaTipo::kCancelado) << "empty list";
}

TEST_F(TfOtr_ConsultaTipoTest, ItemsAreNumberedAndTheFirstIsSelected)
{
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { Tecla(d, Qt::Key_Return); });
    EXPECT_EQ(TfOtr_ConsultaTipo::UFSigla(), QStringLiteral("EX"));
    ASSERT_EQ(Usuario.Mostrados.size(), 28);
    EXPECT_EQ(Usuario.Mostrados.first(), QStringLiteral("1- EX"));
    EXPECT_EQ(Usuario.Mostrados.last(), QStringLiteral("28- SP"));
    Usuario.AoAbrir(Escolhe(27));
    EXPECT_EQ(TfOtr_ConsultaTipo::UFSigla(), QStringLiteral("SP"));
}

TEST_F(TfOtr_ConsultaTipoTest, KeypadDigitsPickShortListsOnly)
{
    struct TCaso {
        int Tecla;
        Qt::KeyboardModifiers Modificadores;
        int Itens;
        int Esperado;
    };
    const TCaso casos[] = {
        { Qt::Key_4, Qt::KeypadModifier, 4, 3 },
        { Qt::Key_5, Qt::KeypadModifier, 4, -1 }, // beyond the list: nothing, then Escape
        { Qt::Key_4, Qt::NoModifier, 4, -1 }, // main keyboard digits are not used
        { Qt::Key_1, Qt::KeypadModifier, 10, -1 },
    };
    for (const TCaso &caso : casos) {
        TfOtr_ConsultaTipo dialogo;
        for (int i = 0; i < caso.Itens; ++i)
            dialogo.AddItem(QString::number(i));
        Usuario.AoAbrir([&caso](TfOtr_ConsultaTipo &d) {
            Tecla(d, caso.Tecla, caso.Modificadores);
            if (d.isVisible())
                Tecla(d, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogo.Execute(700), caso.Esperado) << caso.Tecla << " with " << caso.Itens;
    }
}

TEST_F(TfOtr_ConsultaTipoTest, HeightFollowsTheItemsUpToTheCapOutsideTouchMode)
{
    struct TCaso {
        bool Touch;
        int Itens;
        int Altura;
    };
    for (const TCaso caso : { TCaso { false, 5, 110 }, TCaso { false, 30, 600 }, TCaso { true, 30, 1260 } }) {
        TDadosGerais::getInstance().SetSistemaTouch(caso.Touch);
        TfOtr_ConsultaTipo dialogo;
        for (int i = 0; i < caso.Itens; ++i)
            dialogo.AddItem(QString::number(i));
        Usuario.AoAbrir(Cancela);
        dialogo.Execute(500);
        EXPECT_EQ(Usuario.Altura, caso.Altura) << caso.Itens << (caso.Touch ? " touch" : "");
        EXPECT_EQ(dialogo.width(), 500);
    }
}

TEST_F(TfOtr_ConsultaTipoTest, TouchModeStepsWithinTheListAndConfirmsOnAClick)
{
    TDadosGerais::getInstance().SetSistemaTouch(true);
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) {
        Tecla(d, Qt::Key_Up); // on the first: stays
        Tecla(d, Qt::Key_Down);
        Tecla(d, Qt::Key_Down); // on the last: stays
        Tecla(d, Qt::Key_Return);
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 1);
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) { d.ListBox_PrincipalClick(); });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 0);
}

TEST_F(TfOtr_ConsultaTipoTest, OutsideTouchModeAClickOnlySelects)
{
    Usuario.AoAbrir([](TfOtr_ConsultaTipo &d) {
        d.ListBox_Principal()->setCurrentRow(1);
        d.ListBox_PrincipalClick();
        EXPECT_TRUE(d.isVisible());
        d.ListBox_PrincipalDblClick();
    });
    EXPECT_EQ(TfOtr_ConsultaTipo::OperacaoFinanceira(), 1);
}
