// The rules that keep a printing-parameter row consistent while a user edits it: the defaults of
// a new row, the rules of three columns when they change, and the checks of a save in the order
// the user meets them.

#include "config/TCfg_ParametroImpresso.h"

#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TInstallSettings.h"
#include "core/TPN_String.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QStringList kPadraoN = { u"LAYOUT_MINIIMPRESSORA"_s, u"NFE_PEDIDO_NUMERO_IMPRIMIR"_s,
    u"NFSE_INCENTIVADOR_CULTURAL"_s, u"SITEMERCADO_UTILIZA"_s, u"UTILIZA_GNRE_ONLINE"_s,
    u"UTILIZA_GNRE_ONLINE_DIFAL"_s, u"UTILIZA_GNRE_ONLINE_FCP"_s };

const QStringList kTipoImpFixo = { u"MINUTADESPACHO_TIPOIMP"_s, u"PEDIDOVENDA_TIPOIMP"_s, u"DUPLICATA_TIPOIMP"_s,
    u"ENTREGA_TIPOIMP"_s, u"CONFERENCIA_TIPOIMP"_s, u"ORCAMENTO_TIPOIMP"_s, u"PEDIDOCOMPRA_TIPOIMP"_s,
    u"REPRESENTACAO_TIPOIMP"_s, u"VALETROCA_TIPOIMP"_s, u"ORDEMPRODUCAO_TIPOIMP"_s, u"ORDEM_SERVICO_TIPOIMP"_s,
    u"LISTA_ESCOLAR_TIPOIMP"_s, u"LISTA_CASAMENTO_TIPOIMP"_s, u"COMPRA_DEVOLUCAO_TIPOIMP"_s,
    u"VENDA_DEVOLUCAO_TIPOIMP"_s, u"ETQ_DANFE_SIMPL_TIPOIMP"_s, u"CATALOGO_TIPOIMP"_s, u"COB_ELET_TIPOIMP"_s,
    u"OS_ADICIONAL_TIPOIMP"_s, u"COB_ELET_AGRUPAMENTO"_s };

const QStringList kTipoImpLayout = { u"ENCOMENDA_TIPOIMP"_s, u"DOCAUXILIAR_TIPOIMP"_s, u"AJUSTE_TIPOIMP"_s,
    u"REMESSA_TIPOIMP"_s };

// How one document is printed: its print-type code picks the column that must be filled. An
// empty layout column refuses code 2 outright, as those documents have no layout to choose;
// ChecaLayout false lets code 2 pass (the quotation printed as a sales order).
struct TDocumentoImpresso {
    QString Nome;
    QString TipoImp;
    QString Modelo;
    QString Dinamico;
    QString Layout;
    QString LayoutMini;
    bool ChecaLayout = true;
};

const QList<TDocumentoImpresso> kDocumentos = {
    { u"Duplicata"_s, u"DUPLICATA_TIPOIMP"_s, u"DUPLICATA_MODELO"_s, u"FK_DUPLICATA_DINAMICO"_s,
        u"FK_DUPLICATA_LAYOUT"_s, {} },
    { u"Representação de Fornecedor"_s, u"REPRESENTACAO_TIPOIMP"_s, u"REPRESENTACAO_FORNECEDOR_MODELO"_s,
        u"FK_REPRESENTACAO_DINAMICO"_s, {}, {} },
    { u"Minuta de Despacho"_s, u"MINUTADESPACHO_TIPOIMP"_s, u"MINUTA_DESPACHO_MODELO"_s,
        u"FK_MINUTADESPACHO_DINAMICO"_s, {}, {} },
    { u"Pedido de Entrega"_s, u"ENTREGA_TIPOIMP"_s, u"PEDIDO_ENTREGA_MODELO"_s, u"FK_ENTREGA_DINAMICO"_s,
        u"FK_ENTREGA_PEDIDO_LAYOUT"_s, {} },
    { u"Pedido de Venda"_s, u"PEDIDOVENDA_TIPOIMP"_s, u"PEDIDO_VENDA_MODELO"_s, u"FK_PEDIDOVENDA_DINAMICO"_s,
        u"FK_VENDA_PEDIDO_LAYOUT"_s, u"FK_VENDA_PEDIDO_LAYOUT_MINI"_s },
    { u"Conferência de Pedido"_s, u"CONFERENCIA_TIPOIMP"_s, u"PEDIDO_CONFERENCIA_MODELO"_s,
        u"FK_CONFERENCIA_DINAMICO"_s, u"FK_PEDIDO_CONFERENCIA_LAYOUT"_s, {} },
    { u"Orçamento de Venda"_s, u"ORCAMENTO_TIPOIMP"_s, u"PEDIDO_ORCAMENTO_MODELO"_s, u"FK_ORCAMENTO_DINAMICO"_s,
        {}, {}, false },
    { u"Pedido de Compra"_s, u"PEDIDOCOMPRA_TIPOIMP"_s, u"PEDIDO_COMPRA_MODELO"_s, u"FK_PEDIDOCOMPRA_DINAMICO"_s,
        {}, {} },
    { u"Vale Troca"_s, u"VALETROCA_TIPOIMP"_s, u"VALETROCA_MODELO"_s, u"FK_VALETROCA_DINAMICO"_s,
        u"FK_VALE_TROCA_LAYOUT_MINI"_s, {} },
    { u"Ordem de Produção"_s, u"ORDEMPRODUCAO_TIPOIMP"_s, u"ORDEM_PRODUCAO_MODELO"_s,
        u"FK_ORDEMPRODUCAO_DINAMICO"_s, {}, {} },
};

const QString kMensagemSvan = u"Sefaz Virtual Ambiente Nacional (SVAN), só pode ser usado pelos seguintes "
                               "estados:\r Acre, Alagoas, Amapá, Minas Gerais, Paraíba, Rio de Janeiro, Rio "
                               "Grande do Sul, Rondônia, Roraima, Santa Catarina, Sergipe, São Paulo e "
                               "Tocantins e para o Distrito Federal"_s;
const QString kMensagemSvcrs = u"Sefaz Virtual do Rio Grande do Sul (SVCRS), só pode ser usado pelos seguintes "
                                "estados:\rAmazonas, Bahia, Ceará, Espírito Santo, Goiás, Maranhão, Mato "
                                "Grosso, Mato Grosso do Sul, Pará, Pernambuco, Piauí, Paraná e Rio Grande do "
                                "Norte."_s;
const QStringList kEstadosSvan = { u"AC"_s, u"AL"_s, u"AP"_s, u"MG"_s, u"PB"_s, u"RJ"_s, u"RS"_s, u"RO"_s,
    u"RR"_s, u"SC"_s, u"SE"_s, u"SP"_s, u"TO"_s, u"DF"_s };
const QStringList kEstadosSvcrs = { u"AM"_s, u"BA"_s, u"CE"_s, u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s,
    u"PA"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RN"_s };
const QStringList kEstadosNfceOffline = { u"AM"_s, u"BA"_s, u"ES"_s, u"GO"_s, u"MA"_s, u"MT"_s, u"MS"_s,
    u"PA"_s, u"PE"_s, u"PI"_s, u"PR"_s, u"RN"_s, u"RJ"_s, u"RR"_s, u"MG"_s, u"SP"_s };

void Recusar(const QString &pMensagem)
{
    throw TExceptionValidacao(pMensagem);
}

// The checks shared by the NF-e and NFC-e emission forms (SCAN, SVAN, SVC-RS).
void ValidarContingenciaComum(int pForma, const QString &pUF)
{
    if (pForma == 2)
        Recusar(u"SCAN foi desativado pelo Sefaz. Usar SVC-AN ou SVC-RS!"_s);
    if (pForma == 5 && !kEstadosSvan.contains(pUF))
        Recusar(kMensagemSvan);
    if (pForma == 6 && !kEstadosSvcrs.contains(pUF))
        Recusar(kMensagemSvcrs);
}

} // namespace

void TCfg_ParametroImpresso::DataSetNewRecord(TDataSet *)
{
    if (FDtSet->Status() == DtSetSt_Browsing)
        AtribuirPadroes();
}

TCfg_ParametroImpresso::TValoresPadrao TCfg_ParametroImpresso::ValoresDeNovaLinha()
{
    TValoresPadrao valores;
    const auto atribuir = [&valores](const QString &pCampo, const Variant &pValor) {
        valores.append({ pCampo, pValor });
    };
    for (const QString &campo : kPadraoN)
        atribuir(campo, Variant(u"N"_s));
    atribuir(u"IMPRIME_DANFE_IMPORTACAO"_s, Variant(u"S"_s));
    atribuir(u"NFSE_REGIME_ESPECIAL"_s, Variant(0));
    atribuir(u"MODELO_LAYOUT_DANFE"_s, Variant(1));
    for (const QString &campo : { u"NOTA_FISCAL_ENDERECO_ENTREGA"_s, u"NFCE_MODELO_DANFE"_s,
             u"NFE_INDICACAO_PRESSENCA_PADRAO"_s, u"NFCE_INDICACAO_PRESSENCA_PADRAO"_s,
             u"NFE_OPERACAO_FINALIDADE_PADRAO"_s })
        atribuir(campo, Variant(0));
    for (const QString &campo : kTipoImpFixo)
        atribuir(campo, Variant(0));
    for (const QString &campo : kTipoImpLayout)
        atribuir(campo, Variant(1));
    atribuir(u"PDV_VENDA_SEM_ESTOQUE"_s, Variant(0));
    atribuir(u"NFE_VERSAO"_s, Variant(3));
    atribuir(u"NFCE_VERSAO"_s, Variant(3));
    atribuir(u"NFCE_IMP_DESCONTO_ITEM"_s, Variant(u"N"_s));
    atribuir(u"SAT_MODO_LAYOUT"_s, Variant(0));
    atribuir(u"GNRE_LAYOUT"_s, Variant(1));
    atribuir(u"QUANTIDADE_NFSE_LOTE"_s, Variant(0));
    for (const QString &campo : { u"NFE_AMBIENTE"_s, u"NFCE_AMBIENTE"_s, u"MDFE_AMBIENTE"_s, u"NFSE_AMBIENTE"_s })
        atribuir(campo, Variant(1));
    // The software-registration numbers of the time-clock programs belong to the installation.
    for (const QString &registro : { u"REGISTRO_INPI_PONTO_EMPRESA"_s, u"REGISTRO_INPI_PONTO_FUNCIONARIO"_s })
        atribuir(registro, Variant(TInstallSettings::Get(registro, QString())));
    atribuir(u"DUIMP_TIPO"_s, Variant(0));
    return valores;
}

void TCfg_ParametroImpresso::AtribuirPadroes()
{
    for (const auto &[campo, valor] : ValoresDeNovaLinha())
        Campo(campo)->SetAsVariant(valor);
}

void TCfg_ParametroImpresso::FieldOnChange(TField *Sender)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    const QString nome = Sender->FieldName().toUpper();
    if ((nome == u"VALETROCA_MODELO" || nome == u"ORDEM_PRODUCAO_MODELO") && Sender->IsNull())
        Sender->SetAsInteger(0);
    else if (nome == u"FK_WP_CONFIG")
        AtualizarConfiguracaoWhatsApp(*Sender);
}

// A configuration of this company or one shared by every company; any other clears the key.
void TCfg_ParametroImpresso::AtualizarConfiguracaoWhatsApp(TField &pCampo)
{
    const int empresa = Campo(u"FK_EMPRESA"_s)->AsInteger();
    const Variant descricao = pCampo.IsNull() ? Variant::Null()
        : Banco().GetLookup(pCampo.AsVariant(), u"ID"_s, u"INTEGRACAO_WP"_s, u"DESCRICAO"_s,
              u"((FK_EMPRESA IS NULL) OR (FK_EMPRESA = %1))"_s.arg(empresa));
    TField &texto = *Campo(u"LKP_WP_CONFIG_DESCRICAO"_s);
    if (texto.IsNull() != descricao.IsNull() || texto.AsString() != descricao.AsString())
        texto.SetAsVariant(descricao);
    if (!descricao.IsNull())
        return;
    TField::TFieldNotifyEvent regra = std::exchange(pCampo.OnChange, nullptr);
    const auto religar = qScopeGuard([&] { pCampo.OnChange = std::move(regra); });
    pCampo.Clear();
}

void TCfg_ParametroImpresso::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() == DtSetSt_Browsing && FValida)
        ValidarGravacao();
}

QString TCfg_ParametroImpresso::UF()
{
    return GSysCfg().Empresa(Campo(u"FK_EMPRESA"_s)->AsInteger()).UF;
}

void TCfg_ParametroImpresso::ValidarGravacao()
{
    if (Campo(u"LKP_NOME_EMPRESA"_s)->IsNull())
        Recusar(u"Campo Empresa Obrigatório!"_s);
    ValidarFormaEmissao();
    if (Campo(u"QUEBRA_AUTO_NOTA_FISCAL"_s)->AsInteger() == 1 && Campo(u"NOTA_FISCAL_QTDE_ITEM"_s)->AsInteger() < 1)
        Recusar(u"Para quebra automática de nota fiscal, a quantidade de itens na nota deve ser maior que zero!"_s);
    ValidarTiposImpressao();
    for (const QString &campo : { u"CARNE_MODELO"_s, u"RECIBO_MODELO"_s })
        if (Campo(campo)->IsNull())
            Campo(campo)->SetAsInteger(0);
    Campo(u"ENVIADO"_s)->SetAsString(u"N"_s);
    if (Campo(u"QUANTIDADE_NFSE_LOTE"_s)->IsNull())
        Recusar(u"Insira a quantidade de notas de serviço por lote!"_s);
    ValidarControleProcessoVenda();
    TField &sangria = *Campo(u"VALOR_AVISO_SANGRIA"_s);
    if (sangria.IsNull())
        sangria.SetAsFloat(0);
    if (sangria.AsInteger() < 0)
        Recusar(u"O Valor para aviso de Sangria (PDV) não pode ser menor que zero!"_s);
    ValidarSiteMercado();
    TField &nsr = *Campo(u"ULTIMO_NSR_DIGITAL"_s);
    nsr.SetAsString(TPN_String::GetNumber(nsr.AsString()));
}

void TCfg_ParametroImpresso::ValidarFormaEmissao()
{
    const QString uf = UF();
    const int nfe = Campo(u"NFE_FORMA_EMISSAO"_s)->AsInteger();
    ValidarContingenciaComum(nfe, uf);
    if (nfe == 7)
        Recusar(u"NFC-e offline: Não disponível para NF-e!"_s);
    const int nfce = Campo(u"NFCE_FORMA_EMISSAO"_s)->AsInteger();
    ValidarContingenciaComum(nfce, uf);
    if (nfce == 7 && !kEstadosNfceOffline.contains(uf))
        Recusar(u"Emissão OFF-Line da NFC-e somente habilitada para os estados: ("_s + kEstadosNfceOffline.join(u',')
            + u')');
}

void TCfg_ParametroImpresso::ValidarTiposImpressao()
{
    for (const TDocumentoImpresso &documento : kDocumentos) {
        const auto vazio = [this](const QString &pColuna) { return pColuna.isEmpty() || Campo(pColuna)->IsNull(); };
        const QString layout = u"É preciso ter um modelo Layout selecionado para "_s + documento.Nome + u'!';
        switch (Campo(documento.TipoImp)->AsInteger()) {
        case 0:
            if (Campo(documento.Modelo)->IsNull())
                Campo(documento.Modelo)->SetAsInteger(1);
            break;
        case 1:
            if (vazio(documento.Dinamico))
                Recusar(u"É preciso ter um modelo Dinâmico selecionado para "_s + documento.Nome + u'!');
            break;
        case 2:
            if (documento.ChecaLayout && vazio(documento.Layout))
                Recusar(layout);
            break;
        case 3:
            if (!documento.LayoutMini.isEmpty() && vazio(documento.LayoutMini))
                Recusar(layout);
            break;
        default:
            break;
        }
    }
}

void TCfg_ParametroImpresso::ValidarControleProcessoVenda()
{
    if (Campo(u"CONTROLA_PROCESSO_VENDA"_s)->AsInteger() != 1)
        return;
    if (Banco().GetLookup(Variant(1), u"CONTROLE_ENTREGA"_s, u"PARAMETROS"_s, u"ID"_s).IsNullOrEmpty())
        Recusar(u"Ao utilizar o Controle de processo de venda, em Configurações->Parâmetros o Controle de entrega "
                "deve ser o completo!"_s);
}

void TCfg_ParametroImpresso::ValidarSiteMercado()
{
    if (Campo(u"SITEMERCADO_UTILIZA"_s)->AsString() != u"S")
        return;
    const struct {
        QString Coluna;
        QString Mensagem;
    } obrigatorios[] = {
        { u"SITEMERCADO_IDLOJA"_s, u"Campo ID Loja SiteMercado obrigatório."_s },
        { u"SITEMERCADO_CLIENTID"_s, u"Campo Client ID SiteMercado obrigatório."_s },
        { u"SITEMERCADO_CLIENTSECRT"_s, u"Campo Client Secret SiteMercado obrigatório."_s },
        { u"FK_SITEMERCADO_PRCPROMO"_s, u"Campo Tabela Preço SiteMercado obrigatório."_s },
        { u"FK_SITEMERCADO_PRCATAC"_s, u"Campo Tabela Preço Atacado SiteMercado obrigatório."_s },
        { u"FK_SITEMERCADO_USUARIO"_s, u"Campo Usuário Padrão SiteMercado obrigatório."_s },
        { u"FK_SITEMERCADO_TPPEDIDO"_s, u"Campo Tipo Pedido Padrão SiteMercado obrigatório."_s },
        { u"FK_SITEMERCADO_SITUA"_s, u"Campo Situação Pedido SiteMercado obrigatório."_s },
    };
    for (const auto &obrigatorio : obrigatorios)
        if (Campo(obrigatorio.Coluna)->AsString().isEmpty())
            Recusar(obrigatorio.Mensagem);
}
