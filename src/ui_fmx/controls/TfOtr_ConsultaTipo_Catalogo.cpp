// The catalogue of fixed choices this program offers. Every list keeps its values: an option
// left out of a list is skipped, never renumbered.
#include "ui_fmx/controls/TfOtr_ConsultaTipo.h"

#include "core/TTarefaTipo.h"

namespace {

const QStringList kUFs = { "EX", "TO", "SE", "SC", "RS", "RR", "RO", "RN", "RJ", "PR", "PI", "PE", "PB", "PA",
    "MT", "MS", "MG", "MA", "GO", "ES", "DF", "CE", "BA", "AP", "AM", "AL", "AC", "SP" };

constexpr quint8 kGrauMaisAlto = 6;

const QStringList kTiposCobranca = { QStringLiteral("Em Carteira"), QStringLiteral("Boleto"),
    QStringLiteral("Depósito"), QStringLiteral("Cartão"), QStringLiteral("Cheque"), QStringLiteral("PIX") };

const QStringList kStatus = { QStringLiteral("Ativo"), QStringLiteral("Inativo") };

const QString kTituloAquisicaoServicos = QStringLiteral("Modelo de Nota Fiscal de Aquisição de Serviços.");
constexpr int kLarguraAquisicaoServicos = 500;

const QStringList kEspecificacoesCalculo
    = { QStringLiteral("Ajusta com FCP"), QStringLiteral("Ajusta sem FCP"), QStringLiteral("Nao Ajusta"),
          QStringLiteral("Equivalencia XX"), QStringLiteral("Somente a 4% com FCP"),
          QStringLiteral("Somente a 4% sem FCP"), QStringLiteral("Imbutido no ICMS Proprio") };
constexpr quint8 kImbutidoNoICMSProprio = 6;

} // namespace

quint8 TfOtr_ConsultaTipo::FinalizacaoDeSuporte(bool pPrimeiroAtendimento)
{
    QStringList textos = { QStringLiteral("Finalizar como Concluido"),
        QStringLiteral("Repassar para o próximo Grau"), QStringLiteral("Repassar para outro Departamento"),
        QStringLiteral("Repassar para outro Técnico"), QStringLiteral("Pausar Atendimento"),
        QStringLiteral("Finalizar sem Solução"), QStringLiteral("Sem Contato com cliente - Pausar"),
        QStringLiteral("Sem Contato com cliente - Lista de Espera") };
    if (pPrimeiroAtendimento)
        textos.removeLast();
    return EscolherSequencia(QStringLiteral("Finalização de Suporte"), textos);
}

quint8 TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna)
{
    QStringList textos = { QStringLiteral("Finalizar como Concluido"), QStringLiteral("Pausar Atendimento"),
        QStringLiteral("Repassar para outro Técnico") };
    if (pFinalizacaoTarefaExterna)
        textos.removeLast();
    return EscolherSequencia(pFinalizacaoTarefaExterna ? QStringLiteral("Finalização de Tarefa Externa")
                                                       : QStringLiteral("Finalização de Tarefa Interna"),
        textos);
}

quint8 TfOtr_ConsultaTipo::TarefaTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Tarefa"), TTarefaTipo::Textos());
}

quint8 TfOtr_ConsultaTipo::DepartamentoCargo()
{
    return EscolherSequencia(QStringLiteral("Consulta de Departamento"),
        { QStringLiteral("Administrativo"), QStringLiteral("Suporte"), QStringLiteral("Programador"),
            QStringLiteral("Fiscal"), QStringLiteral("Representante"), QStringLiteral("Setor de Testes"),
            QStringLiteral("Suporte SP"), QStringLiteral("Suporte Nível 2"),
            QStringLiteral("Suporte Nível 3"), QStringLiteral("Requisitos") });
}

quint8 TfOtr_ConsultaTipo::RequisicaoOrcamento()
{
    constexpr int kDigitacao = 0;
    return EscolherValor(QStringLiteral("Finalização"),
        Sequencia({ QStringLiteral("Aprovado"), QStringLiteral("Parcialmente Aprovado"),
                      QStringLiteral("Reprovado"), QStringLiteral("Abandonado") },
            1),
        kDigitacao);
}

quint8 TfOtr_ConsultaTipo::RequisicaoTesteErro()
{
    return EscolherValor(QStringLiteral("Tipo de Erro"),
        { { 0, QStringLiteral("Erro nos Dados da Requisição - Dados Erro") },
            { 1, QStringLiteral("Erro na Função Desenvolvida -  Func Erro") },
            { 3, QStringLiteral("Erro de verificação de checklist - Check List") },
            { 6, QStringLiteral("Descrição Insuficiente") } },
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::ChamadoConclusao(bool pChamadoSugestao)
{
    QStringList textos = { QStringLiteral("Outros"), QStringLiteral("Dúvida"), QStringLiteral("Erro"),
        QStringLiteral("Configuração"), QStringLiteral("Erro - Somente em ambiente de produção"),
        QStringLiteral("Tarefa em desenvolvimento") };
    if (pChamadoSugestao)
        textos << QStringLiteral("Sugestão Aprovada") << QStringLiteral("Sugestão Reprovada");
    return EscolherSequencia(QStringLiteral("Tipo"), textos);
}

QString TfOtr_ConsultaTipo::UFSigla()
{
    const int posicao = Escolher(QStringLiteral("UF"), kUFs, 700);
    return posicao >= 0 && posicao < kUFs.size() ? kUFs.at(posicao) : QString();
}

quint8 TfOtr_ConsultaTipo::OperacaoFinanceira()
{
    return EscolherSequencia(
        QStringLiteral("Tipo de Pagamento"), { QStringLiteral("Débito"), QStringLiteral("Crédito") });
}

quint8 TfOtr_ConsultaTipo::TipoPagamento()
{
    return EscolherSequencia(QStringLiteral("Tipo de Pagamento"),
        { QStringLiteral("01 - Dinheiro"), QStringLiteral("02 - Cheque"),
            QStringLiteral("03 - Cartão de Crédito"), QStringLiteral("04 - Cartão de Débito"),
            QStringLiteral("05 - Cartão da Loja (Parcelamento Proprio)"),
            QStringLiteral("10 - Vale Alimentação"), QStringLiteral("11 - Vale Refeição"),
            QStringLiteral("12 - Vale Presente"), QStringLiteral("13 - Vale Combustível"),
            QStringLiteral("15 - Boleto Bancário"), QStringLiteral("90 - Sem pagamento"),
            QStringLiteral("99 - Outros"), QStringLiteral("14 - Duplicata Mercantil"),
            QStringLiteral("16 - Depósito Bancário"),
            QStringLiteral("17 - Pagamento Instantâneo (PIX) - Dinamico"),
            QStringLiteral("18 - Transferência bancária, Carteira Digital"),
            QStringLiteral("19 - Programa de fidelidade, Cashback, Crédito Virtual"),
            QStringLiteral("20 - Pagamento Instantâneo (PIX) - Estatico"),
            QStringLiteral("21 - Trocas e Devoluções (Credito em loja)"),
            QStringLiteral("22 - Pagamento Eletronico não informado (falha no hardware)"),
            QStringLiteral("91 - Pagamento Posterior"),
            QStringLiteral("23 - Pagamento Instantâneo (PIX) - Automático"),
            QStringLiteral("24 - TEF - \"Book Transfer\"") });
}

quint8 TfOtr_ConsultaTipo::GrauRepasseSuporte(quint8 GrauMaximo)
{
    QList<TOpcao> graus;
    for (int grau = 1; grau <= qMin(GrauMaximo, kGrauMaisAlto); ++grau)
        graus.append({ grau, QStringLiteral("Grau %1").arg(grau) });
    return EscolherValor(QStringLiteral("Repasse para o próximo Grau"), graus, kCancelado);
}

quint8 TfOtr_ConsultaTipo::FreteConfigTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Frete"),
        { QStringLiteral("Correios"), QStringLiteral("Intelipost"), QStringLiteral("DLog") });
}

quint8 TfOtr_ConsultaTipo::FreteTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Frete"),
        { QStringLiteral("Dimensões dos produtos (Projeção)"), QStringLiteral("Digitar volumes") });
}

quint8 TfOtr_ConsultaTipo::MDFeFluxoNFe()
{
    return EscolherSequencia(
        QStringLiteral("Manifestar sobre NFe's"), { QStringLiteral("Saída"), QStringLiteral("Entrada") });
}

quint8 TfOtr_ConsultaTipo::ModoLayoutMiniImpressora()
{
    return EscolherSequencia(QStringLiteral("Tipo de Layout de Mini Impressora"),
        { QStringLiteral("Legado (Não respeita tamanho de fonte)"),
            QStringLiteral("Novo (Respeita tamanho de fonte)") });
}

quint8 TfOtr_ConsultaTipo::TipoCobranca()
{
    return EscolherSequencia(QStringLiteral("Tipo de Cobrança"), kTiposCobranca);
}

int TfOtr_ConsultaTipo::TipoCobrancaInt()
{
    const int posicao = Escolher(QStringLiteral("Tipo de Cobrança"), kTiposCobranca, 700);
    if (posicao < 0 || posicao >= kTiposCobranca.size())
        return -1;
    int tipo = -1;
    for (int valor = 0; valor < kTiposCobranca.size(); ++valor)
        if (kTiposCobranca.at(posicao).contains(kTiposCobranca.at(valor)))
            tipo = valor;
    return tipo;
}

quint8 TfOtr_ConsultaTipo::DigitacaoTipo()
{
    return EscolherSequencia(
        QStringLiteral("Tipo de Digitação"), { QStringLiteral("Automático"), QStringLiteral("Manual") });
}

quint8 TfOtr_ConsultaTipo::DocumentoFiscalEletronico()
{
    return EscolherValor(QStringLiteral("Documento Fiscal Eletrônico"),
        Modelos({ TNotaFiscalModelo::TNFMod_55, TNotaFiscalModelo::TNFMod_65 }), kCancelado);
}

quint8 TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc()
{
    return EscolherSequencia(QStringLiteral("Especificação de Cálculo"), kEspecificacoesCalculo);
}

quint8 TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(bool pBaseLegalDestino)
{
    if (pBaseLegalDestino)
        return EscolherSequencia(QStringLiteral("Especificação de Cálculo"), kEspecificacoesCalculo.first(6));
    return EscolherValor(QStringLiteral("Especificação de Cálculo"),
        { { kImbutidoNoICMSProprio, kEspecificacoesCalculo.at(kImbutidoNoICMSProprio) } },
        kImbutidoNoICMSProprio);
}

quint8 TfOtr_ConsultaTipo::BaseLegalDescTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Descrição de Base Legal"),
        { QStringLiteral("IVA"), QStringLiteral("Pauta") });
}

quint8 TfOtr_ConsultaTipo::ComodatoTipo()
{
    return EscolherSequencia(QStringLiteral("Movimento de Comodato"),
        { QStringLiteral("Remessa"), QStringLiteral("Devolução"), QStringLiteral("Venda") });
}

quint8 TfOtr_ConsultaTipo::ConfigPixMatera()
{
    return EscolherSequencia(QStringLiteral("Tipo de Configuração PIX"),
        { QStringLiteral("Norvia Pix"), QStringLiteral("Outros") });
}

quint8 TfOtr_ConsultaTipo::ConsignacaoTipo()
{
    return EscolherSequencia(QStringLiteral("Movimento de Consignação"),
        { QStringLiteral("Remessa Consignação"), QStringLiteral("Entrada Simbólica"), QStringLiteral("Venda"),
            QStringLiteral("Devolução Real") });
}

quint8 TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo()
{
    return EscolherValor(QStringLiteral("Pagamento Com Cheque"),
        Sequencia({ QStringLiteral("Emissão de Cheque"), QStringLiteral("Repasse de Cheque") }, 2),
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::ProdutoTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Produto"),
        { QStringLiteral("00 - Mercadoria para Revenda"), QStringLiteral("09 - Serviço"),
            QStringLiteral("07 - Material de Uso e Consumo"), QStringLiteral("01 - Matéria Prima"),
            QStringLiteral("02 - Embalagem"), QStringLiteral("03 - Produto em Processo"),
            QStringLiteral("04 - Produto Acabado"), QStringLiteral("05 - Sub Produto"),
            QStringLiteral("06 - Produto Intermediário"), QStringLiteral("08 - Ativo Imobilizado"),
            QStringLiteral("10 - Outros Insumos"), QStringLiteral("99 - Documento Regular"),
            QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"),
            QStringLiteral("00 - Mercadoria para Revenda - Refeição"),
            QStringLiteral("00 - Mercadoria para Revenda - Grade"),
            QStringLiteral("01 - Materia Prima - Ingredientes"),
            QStringLiteral("04 - Produto Acabado - Grade"),
            QStringLiteral("00 - Mercadoria para Revenda - Vale Presente") });
}

int TfOtr_ConsultaTipo::ReceitaTipo()
{
    return Escolher(QStringLiteral("Tipo de Receita"),
        { QStringLiteral("Mensalidade"), QStringLiteral("Implantações"), QStringLiteral("A.C."),
            QStringLiteral("Revenda"), QStringLiteral("Certificados"),
            QStringLiteral("Aluguel de Equipamento"), QStringLiteral("TEF"), QStringLiteral("C6 - Cartões"),
            QStringLiteral("Serasa - Consulta Crédito"), QStringLiteral("Conta Digital") },
        700);
}

quint8 TfOtr_ConsultaTipo::RTCCredito()
{
    return EscolherValor(QStringLiteral("Tipo de Nota de Crédito RTC"),
        { { 3, QStringLiteral("Retorno por recusa total na entrega ou por não localização") },
            { 4, QStringLiteral("Redução de valores (Quantidade / Valor Unit.)") },
            { 6, QStringLiteral("Retorno por recusa parcial na entrega.") } },
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::StatusCentroCusto()
{
    return EscolherSequencia(QStringLiteral("Status do Centro de Custo"), kStatus);
}

quint8 TfOtr_ConsultaTipo::StatusProduto()
{
    return EscolherSequencia(QStringLiteral("Status do Produto"), kStatus);
}

quint8 TfOtr_ConsultaTipo::ChavePIX()
{
    return EscolherSequencia(QStringLiteral("Tipo de Chave PIX"),
        { QStringLiteral("CNPJ/CPF"), QStringLiteral("Telefone Celular"), QStringLiteral("E-Mail"),
            QStringLiteral("Chave Aleatória") });
}

QString TfOtr_ConsultaTipo::CnpjCPFPinpad()
{
    const int posicao = Escolher(
        QStringLiteral("Tipo de Pessoa"), { QStringLiteral("Jurídico"), QStringLiteral("Físico") }, 700);
    switch (posicao) {
    case 0:
        return QStringLiteral("J");
    case 1:
        return QStringLiteral("F");
    default:
        return QString();
    }
}

quint8 TfOtr_ConsultaTipo::OperacaoFinalidade(const QString &pDescricaoAdicional)
{
    QString titulo = QStringLiteral("Operação de Finalidade");
    if (!pDescricaoAdicional.isEmpty())
        titulo += QStringLiteral(" - ") + pDescricaoAdicional;
    // Value 3 is still being developed and is not offered.
    return EscolherValor(titulo,
        { { 0, QStringLiteral("Operação Normal/ST") }, { 1, QStringLiteral("Uso/Consumo") },
            { 2, QStringLiteral("Uso/Consumo com diferencial de Alíquota") },
            { 4, QStringLiteral("Operação sem retencão de ST por decreto/benefício") } },
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar)
{
    QList<TOpcao> tipos;
    for (const TTipoPedidoTipo tipo : pConsultar)
        tipos.append({ static_cast<int>(tipo),
            QString::fromUtf8(TTipoPedidoTipoDescricao.at(static_cast<std::size_t>(tipo))) });
    return EscolherValor(QStringLiteral("Tipo de Pedido"), tipos, kCancelado);
}

quint8 TfOtr_ConsultaTipo::TipoDeEndereco(bool pEntrega, bool pPrestacaoServico)
{
    QList<TOpcao> tipos = { { 0, QStringLiteral("Fatura") }, { 1, QStringLiteral("Cobrança") } };
    if (pEntrega)
        tipos.append({ 2, QStringLiteral("Entrega") });
    if (pPrestacaoServico)
        tipos.append({ 4, QStringLiteral("Prestação de Serviço") });
    return EscolherValor(QStringLiteral("Tipo de Endereco"), tipos, kCancelado);
}

quint8 TfOtr_ConsultaTipo::TipoDeEnderecoPDV(bool pCobranca)
{
    QList<TOpcao> tipos = { { 0, QStringLiteral("Fatura") } };
    if (pCobranca)
        tipos.append({ 1, QStringLiteral("Cobrança") });
    tipos.append({ 2, QStringLiteral("Entrega") });
    return EscolherValor(QStringLiteral("Tipo de Endereco"), tipos, kCancelado);
}

quint8 TfOtr_ConsultaTipo::TipoDeVendedor()
{
    return EscolherSequencia(
        QStringLiteral("Tipo de Vendedor"), { QStringLiteral("Interno"), QStringLiteral("Externo") });
}

quint8 TfOtr_ConsultaTipo::TipoFuncao()
{
    return EscolherSequencia(
        QStringLiteral("Função"), { QStringLiteral("Geral"), QStringLiteral("Departamento") });
}

quint8 TfOtr_ConsultaTipo::TipoGeracaoNF()
{
    return EscolherSequencia(QStringLiteral("Gerar nota de: "),
        { QStringLiteral("NFS-e (serviços) e NF-e (produtos)"), QStringLiteral("Apenas NF-e (produtos)"),
            QStringLiteral("Apenas NFS-e (serviços)") },
        400);
}

quint8 TfOtr_ConsultaTipo::TipoNotaBeneficiamento()
{
    return EscolherSequencia(QStringLiteral("Tipo de Nota de Beneficiamento"),
        { QStringLiteral("Produto Acabado"), QStringLiteral("Tecido") });
}

quint8 TfOtr_ConsultaTipo::TipoProcessoVenda()
{
    return EscolherSequencia(QStringLiteral("Processo de Venda"),
        { QStringLiteral("Processo Inicial"), QStringLiteral("Liberação Financeira"),
            QStringLiteral("Separação"), QStringLiteral("Conferência"), QStringLiteral("Baixa"),
            QStringLiteral("Faturamento"), QStringLiteral("Controle de Entrega"),
            QStringLiteral("Pedido Cancelado") });
}

quint8 TfOtr_ConsultaTipo::TipoRefeicaoBistro()
{
    return EscolherSequencia(QStringLiteral("Tipo de Refeição"),
        { QStringLiteral("Refeição"), QStringLiteral("Montagem de Refeição"),
            QStringLiteral("Refeição com Porções Diferentes"), QStringLiteral("Pizza") });
}

quint8 TfOtr_ConsultaTipo::TipoTurno()
{
    return EscolherSequencia(QStringLiteral("Tipo de Turno"),
        { QStringLiteral("Dia Útil"), QStringLiteral("Feriado"), QStringLiteral("Folga em Dia Útil") });
}

quint8 TfOtr_ConsultaTipo::PedidoCalculoTipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Calculo"),
        { QStringLiteral("Digita Itens/Produtos"), QStringLiteral("Somente Valores (Sem Produtos)") });
}

int TfOtr_ConsultaTipo::TipoImpressaoRomaneio()
{
    return Escolher(QStringLiteral("Tipo de Impressao"),
        { QStringLiteral("Impressao Cliente"), QStringLiteral("Impressao Conferente") }, 700);
}

quint8 TfOtr_ConsultaTipo::OperacaoNotaFiscal()
{
    return EscolherSequencia(QStringLiteral("Nota Fiscal"),
        { QStringLiteral("Digitação Manual"), QStringLiteral("Importar do Pedido"),
            QStringLiteral("Importar do ECF"), QStringLiteral("Importar do XML") });
}

quint8 TfOtr_ConsultaTipo::TipoCadastroUnidade()
{
    return EscolherSequencia(QStringLiteral("Cadastro de Unidade Conversão/Semelhante"),
        { QStringLiteral("Unidade de Conversão"), QStringLiteral("Unidade Semelhante") });
}

quint8 TfOtr_ConsultaTipo::OSAbrirPrimeiroPedido()
{
    return EscolherSequencia(QStringLiteral("Abrir o pedido"),
        { QStringLiteral("Abrir pedido com os Serviços"), QStringLiteral("Abrir pedido com os Produtos") });
}

quint8 TfOtr_ConsultaTipo::OSSistemaAbrirPedido()
{
    return EscolherSequencia(
        QStringLiteral("Abrir o Pedido da OS"), { QStringLiteral("Norvia Server"), QStringLiteral("PDV") });
}

quint8 TfOtr_ConsultaTipo::PedidoBaixa()
{
    return EscolherSequencia(QStringLiteral("Baixa Do Pedido"),
        { QStringLiteral("Baixa Normal"), QStringLiteral("Baixa Parcial dos Itens") });
}

quint8 TfOtr_ConsultaTipo::PedidoEntregaTipoData()
{
    return EscolherSequencia(QStringLiteral("Tipo de Data"),
        { QStringLiteral("Data de Abertura"), QStringLiteral("Data de Envio") });
}

quint8 TfOtr_ConsultaTipo::OperacaoDevolucao()
{
    return EscolherSequencia(QStringLiteral("Devolução"),
        { QStringLiteral("Selecionar Pedido"), QStringLiteral("Digitação Manual") });
}

quint8 TfOtr_ConsultaTipo::NFEGeraServico()
{
    return EscolherSequencia(QStringLiteral("Gera Serviço"),
        { QStringLiteral("Gerar Nota Fiscal de Serviço Municipal"),
            QStringLiteral("Ignorar os Serviços e gerar somente NF-e de produtos") },
        370);
}

quint8 TfOtr_ConsultaTipo::NFEmissaoTipo()
{
    return EscolherSequencia(QStringLiteral("Emissão"),
        { QStringLiteral("Emissão Própria"), QStringLiteral("Emissão Terceiros") });
}

quint8 TfOtr_ConsultaTipo::ProdutoExcluir()
{
    return EscolherSequencia(
        QStringLiteral("Excluir"), { QStringLiteral("Todos"), QStringLiteral("Somente este produto") });
}

quint8 TfOtr_ConsultaTipo::NFEServicoEmissao()
{
    return EscolherSequencia(QStringLiteral("Nota Fiscal de Serviço, Emissao."),
        { QStringLiteral("Própria"), QStringLiteral("Terceiros") });
}

quint8 TfOtr_ConsultaTipo::NfInformacoesAdd()
{
    // "None" (0) is the absence of a choice and is not offered.
    return EscolherValor(QStringLiteral("Tipo de informação Adicional:"),
        Sequencia({ QStringLiteral("Veículos Novos"),
                      QStringLiteral("Medicamentos e Matérias-Primas Farmacêuticas"), QStringLiteral("Armas"),
                      QStringLiteral("Combustíveis Líquidos e Lubrificantes"), QStringLiteral("Papel Imune"),
                      QStringLiteral("Exportação") },
            1),
        kCancelado);
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicos()
{
    using M = TNotaFiscalModelo;
    return EscolherValor(kTituloAquisicaoServicos,
        Modelos({ M::TNFMod_06, M::TNFMod_07, M::TNFMod_08, M::TNFMod_09, M::TNFMod_10, M::TNFMod_11,
            M::TNFMod_21, M::TNFMod_22, M::TNFMod_26, M::TNFMod_27, M::TNFMod_8B, M::TNFMod_28, M::TNFMod_29,
            M::TNFMod_57, M::TNFMod_66 }),
        kCancelado, kLarguraAquisicaoServicos);
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosC500()
{
    using M = TNotaFiscalModelo;
    return EscolherValor(kTituloAquisicaoServicos,
        Modelos({ M::TNFMod_06, M::TNFMod_66, M::TNFMod_28, M::TNFMod_29 }), kCancelado,
        kLarguraAquisicaoServicos);
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD100()
{
    using M = TNotaFiscalModelo;
    return EscolherValor(kTituloAquisicaoServicos,
        Modelos({ M::TNFMod_07, M::TNFMod_08, M::TNFMod_09, M::TNFMod_10, M::TNFMod_11, M::TNFMod_26,
            M::TNFMod_27, M::TNFMod_8B, M::TNFMod_57 }),
        kCancelado, kLarguraAquisicaoServicos);
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD500D700()
{
    using M = TNotaFiscalModelo;
    return EscolherValor(kTituloAquisicaoServicos, Modelos({ M::TNFMod_21, M::TNFMod_22, M::TNFMod_62 }),
        kCancelado, kLarguraAquisicaoServicos);
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD500()
{
    return NFEAquisicaoServicosD500D700();
}

quint8 TfOtr_ConsultaTipo::GNRETipo()
{
    return EscolherSequencia(QStringLiteral("Tipo de Produto"),
        { QStringLiteral("Normal (Sistema Desktop)"), QStringLiteral("GNRE On-Line") });
}

quint8 TfOtr_ConsultaTipo::EntregaTipo()
{
    return EscolherSequencia(
        QStringLiteral("Tipo de Entrega"), { QStringLiteral("Completa"), QStringLiteral("Parcial") });
}

quint8 TfOtr_ConsultaTipo::EventoEntrega()
{
    return EscolherSequencia(QStringLiteral("Evento de Entrega"),
        { QStringLiteral("Comprovante Entrega da NF-e"), QStringLiteral("Insucesso na Entrega da NF-e") });
}

quint8 TfOtr_ConsultaTipo::ImpClienteDuplicado()
{
    return EscolherSequencia(QStringLiteral("Caso haja registros com o mesmo CPF/CNPJ"),
        { QStringLiteral("Atualizar registro"), QStringLiteral("Ignorar registro") });
}

quint8 TfOtr_ConsultaTipo::ImpressaoBoletoTipo()
{
    return EscolherSequencia(QStringLiteral("Impressão de Boletos"),
        { QStringLiteral("Todos"), QStringLiteral("Somente Ativos"), QStringLiteral("Todos Pendentes"),
            QStringLiteral("Somente Ativos e Pendentes") });
}
