#include "config/TCfg_Parametro.h"

#include "config/TCfg_ParametroCodigos.h"
#include "config/TLookupColuna.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_Imagem.h"

#include <QDebug>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QList<TLookupColuna> &Lookups()
{
    static const QList<TLookupColuna> lookups = {
    { u"FK_CONFPED_SITUACAO_INICIO"_s, u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_SituacaoInicio"_s, 40, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_CONFPED_SITUACAO_SUCESSO"_s, u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_SituacaoSucesso"_s, 40, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_CONFPED_SITUACAO_ERRO"_s, u"PEDIDO_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_SituacaoErro"_s, 40, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMPRESA"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_NOME_EMPRESA"_s, 80, TTipoLookup::TpLk_Empresa, u"CHK_EMPRESA = 'S' AND (STATUS = 1)"_s },
    { u"FK_CLIENTE"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_NOME_CLIENTE"_s, 80, TTipoLookup::TpLk_Cliente, QString() },
    { u"FK_TRANSPORTADORA"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_TRANSPORTADORA"_s, 80, TTipoLookup::TpLk_Transportadora, u"CHK_TRANSPORTADORA = 'S' "_s },
    { u"FK_CADASTRO_SITE_ECOMMERCE"_s, u"CADASTRO_SITE_ECOMMERCE"_s, u"DESCRICAO"_s, u"LKP_SITE_ECOMMERCE"_s, 80, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_PDV_TIPO_PEDIDO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TIPO_PEDIDO"_s, 50, TTipoLookup::TpLk_Generico, u"TIPO in (0,8)"_s },
    { u"FK_PDV_TIPO_ORCAMENTO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TIPO_ORCAMENTO"_s, 50, TTipoLookup::TpLk_Generico, u"TIPO = 8"_s },
    { u"FK_USUARIO_OP_AUTO"_s, u"SYS_USUARIO"_s, u"NOME"_s, u"LKP_NOME_USUARIO"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_PADRAO_SUPORTE"_s, u"EMAIL"_s, u"EMAIL"_s, u"LKP_EMAIL_PADRAO_SUPORTE"_s, 90, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_EMAIL_PADRAO"_s, u"EMAIL"_s, u"EMAIL"_s, u"LKP_EMAIL_PADRAO"_s, 90, TTipoLookup::TpLk_Generico, QString() },
    { u"SITE_FK_EMPRESA"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_SITE_EMPRESA"_s, 80, TTipoLookup::TpLk_Empresa, QString() },
    { u"SITE_FK_TIPO_PEDIDO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_SITE_TIPO_PEDIDO"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"SITE_FK_TIPO_PEDIDO_ORCAMENTO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_SITE_TIPO_PEDIDO_ORCAMENTO"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"SITE_FK_TABELA_PRECO"_s, u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"LKP_SITE_TABELA_PRECO"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"SITE_FK_CONTA_CORRENTE"_s, u"CONTA_CORRENTE"_s, u"DESCRICAO"_s, u"LKP_SITE_CONTA_CORRENTE"_s, 50, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_SERVICO_PADRAO"_s, u"PRODUTO"_s, u"DESCRICAO"_s, u"LKP_PRODUTO"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO in (0,13,12,14)"_s },
    { u"FK_SERVICO_PADRAO_COVER"_s, u"PRODUTO"_s, u"DESCRICAO"_s, u"LKP_SERVICO_PADRAO_COVER"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO in (0,13,12,14)"_s },
    { u"FK_SERVICO_PADRAO_ENTREGA"_s, u"PRODUTO"_s, u"DESCRICAO"_s, u"LKP_SERVICO_PADRAO_ENTREGA"_s, 80, TTipoLookup::TpLk_Generico, u"TIPO in (0,13,12,14)"_s },
    { u"FK_TABELA_PRECO"_s, u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"LKP_TABELA_PRECO"_s, 50, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_TABELA_PRECO_FLEX"_s, u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"LKP_TABELA_PRECO_FLEX"_s, 50, TTipoLookup::TpLk_Generico, u"(status = 0)"_s },
    { u"FK_FATURA_PRAZO"_s, u"FATURA_PRAZO"_s, u"DESCRICAO"_s, u"LKP_FATURA_PRAZO"_s, 30, TTipoLookup::TpLk_Generico, u"(STATUS = 0 AND TIPO_CONTA in (0,2))"_s },
    { u"FK_TPP_REMESSA_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_REMESSA_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 23) "_s },
    { u"FK_TPP_DEV_SIMB_ET"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_DEV_SIMB_ET"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 25) "_s },
    { u"FK_TPP_DEV_SIMB_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_DEV_SIMB_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 25) "_s },
    { u"FK_TPP_VENDA_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_VENDA_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0) "_s },
    { u"FK_CMDT_TPP_REMESSA_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_CMDT_TPP_REMESSA_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 28) "_s },
    { u"FK_CMDT_TPP_DEV_SIMB_ET"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_CMDT_TPP_DEV_SIMB_ET"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 29) "_s },
    { u"FK_CMDT_TPP_DEV_SIMB_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_CMDT_TPP_DEV_SIMB_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 29) "_s },
    { u"FK_CMDT_TPP_VENDA_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_CMDT_TPP_VENDA_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0) "_s },
    { u"FK_TPP_DEV_REAL_ET"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_DEV_REAL_ET"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'N') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 24) "_s },
    { u"FK_TPP_DEV_REAL_EP"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_DEV_REAL_EP"_s, 50, TTipoLookup::TpLk_Generico, u"(NOTA_FISCAL_IMPRIME = 'S') and (GERA_ESTOQUE = 'S') and (ESTOQUE_ENTRADA_SAIDA = 'E') and (TIPO = 24) "_s },
    { u"FK_TIPO_PEDIDO_ENCOMENDA"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_ENCOMENDA"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 26)"_s },
    { u"FK_TIPO_PEDIDO_ENCOMENDA_VENDA"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_TPP_ENCOMENDA_VENDA"_s, 50, TTipoLookup::TpLk_Generico, u"(ESTOQUE_ENTRADA_SAIDA = 'S') and (TIPO = 0)"_s },
    { u"FK_TIPO_PAGAMENTO_ENCOMENDA"_s, u"TIPO_PAGAMENTO"_s, u"DESCRICAO"_s, u"LKP_TPPG_ENCOMENDA"_s, 50, TTipoLookup::TpLk_Generico, u"(TIPO = 18)"_s },
    { u"OS_FK_TIPO_PEDIDO"_s, u"TIPO_PEDIDO"_s, u"DESCRICAO"_s, u"LKP_OS_FK_TIPO_PEDIDO"_s, 50, TTipoLookup::TpLk_Generico, u"(TIPO = 0)"_s },
    { u"OS_FK_OS_SITUACAO_ABERTO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SITUACAO_ABERTO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 0)"_s },
    { u"OS_FK_OS_SITUACAO_FINALIZADO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SITUACAO_FINALIZADO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 1)"_s },
    { u"OS_FK_OS_SITUACAO_CANCELADO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SITUACAO_CANCELADO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 2)"_s },
    { u"OS_FK_OS_SITUACAO_ABANDONADO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SITUACAO_ABANDONADO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 3)"_s },
    { u"OS_FK_OS_ANALISE_REALIZADA"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_ANALISE_REALIZADA"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 0)"_s },
    { u"OS_FK_OS_SERVICO_APROVADO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SERVICO_APROVADO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 0)"_s },
    { u"OS_FK_OS_SERVICO_REALIZADO"_s, u"OS_SITUACAO"_s, u"DESCRICAO"_s, u"LKP_OS_SERVICO_REALIZADO"_s, 80, TTipoLookup::TpLk_Generico, u"(OS_STATUS = 0)"_s },
    { u"FK_CERTIFICADORA_BONIFICACAO"_s, u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"LKP_CERTIFICADORA"_s, 80, TTipoLookup::TpLk_Fornecedor, QString() },
    { u"FK_CENTRO_CUSTO_BONIFICACAO"_s, u"CAD_CONTAS_ITEM"_s, u"NOME"_s, u"LKP_CENTRO_CUSTO"_s, 30, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_FATURA_PRAZO_BONIFICACAO"_s, u"FATURA_PRAZO"_s, u"DESCRICAO"_s, u"LKP_BONIFICACAO_PRAZOPAGTO"_s, 80, TTipoLookup::TpLk_Generico, QString() },
    { u"FK_CONTA_CORRENTE_BONIFICACAO"_s, u"CONTA_CORRENTE"_s, u"DESCRICAO"_s, u"LKP_CONTA_CORRENTE_BONIFICACAO"_s, 80, TTipoLookup::TpLk_Generico, QString() },
    };
    return lookups;
}

QString SelectParametros()
{
    QStringList colunas { u"select par.*"_s };
    QStringList juncoes { u"from PARAMETROS par"_s };
    for (qsizetype i = 0; i < Lookups().size(); ++i) {
        const TLookupColuna &lookup = Lookups()[i];
        const QString apelido = u"L"_s + QString::number(i + 1);
        colunas << u"  , %1.%2 %3"_s.arg(apelido, lookup.Coluna, lookup.Resultado);
        juncoes << u"left join %1 %2 on (%2.ID = par.%3)"_s.arg(lookup.Tabela, apelido, lookup.Chave);
    }
    return (colunas + juncoes + QStringList { u"where par.ID = :ID"_s }).join(u'\n');
}

const QStringList kCamposSegmentos = { u"CB_VALOR_INI"_s, u"CB_VALOR_FIM"_s, u"CB_PESO_INI"_s,
    u"CB_PESO_FIM"_s, u"CB_CODIGOPROD_INI"_s, u"CB_CODIGOPROD_FIM"_s };

const QStringList kCamposComRegra = { u"DOC_FISCAL_OUTROS"_s, u"CONTROLE_CAIXA"_s, u"DOC_FISCAL_NF_MODELO1"_s,
    u"DOC_FISCAL_NFE_MODELO55"_s, u"GERA_CREDITO_DEVOLUCAO_VENDA"_s, u"PDV_TROCA_TIPO"_s, u"TAXA_SERVICO"_s,
    u"TAXA_SERVICO_COVER"_s, u"TAXA_SERVICO_ENTREGA"_s };

TCfg_Parametro::TAviso &Aviso()
{
    static TCfg_Parametro::TAviso aviso;
    return aviso;
}

TCfg_Parametro::TMostrarLog &MostrarLog()
{
    static TCfg_Parametro::TMostrarLog mostrar;
    return mostrar;
}

const QString kSeparador = u"------------------------------------------"_s;

// The products of one kind whose column equals a number of an order pad.
struct TColisoes {
    QString Tabela;
    QString ColunaChave;
    QString ColunaId;
    QString Rotulo;
    QString Titulo;
    QString Texto;

    void Procurar(TAbsDataBase &pBanco, int pNumero)
    {
        const Variant id = pBanco.GetLookup(Variant(QString::number(pNumero)), ColunaChave, Tabela, ColunaId);
        if (!id.IsNullOrEmpty())
            Texto += u"\r\nID: "_s + id.AsString() + Rotulo + QString::number(pNumero);
    }
};

} // namespace

void TCfg_Parametro::InstalarAviso(TAviso pAviso)
{
    Aviso() = std::move(pAviso);
}

void TCfg_Parametro::InstalarLog(TMostrarLog pMostrarLog)
{
    MostrarLog() = std::move(pMostrarLog);
}

void TCfg_Parametro::Avisar(const QString &pMensagem) const
{
    if (Aviso())
        Aviso()(pMensagem);
    else
        qInfo().noquote() << pMensagem;
}

TAbsDataBase &TCfg_Parametro::Banco() const
{
    return *FDefTabela.DataBase;
}

// ---- construction -----------------------------------------------------------------------------

void TCfg_Parametro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"PARAMETROS"_s;
    FDefTabela.SQL_Select = SelectParametros();
    DeclararLookups(FDefTabela, Lookups());
}

void TCfg_Parametro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    for (const QString &campo : kCamposSegmentos)
        FDtSet->FieldDefs().Add(campo, ftInteger);
}

void TCfg_Parametro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    for (const QString &campo : kCamposComRegra)
        Campo(campo)->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    for (const TColunaCodificada &codigo : TCfg_ParametroCodigos::Tabela()) {
        TField *campo = Campo(codigo.Coluna);
        campo->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
            FieldGetText(Sender, Text, DisplayText);
        };
        campo->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const QString &campo : { u"INICIO_ADICIONAL_NOTURNO"_s, u"FIM_ADICIONAL_NOTURNO"_s })
        Campo(campo)->SetEditMask(u"99:99;1;_"_s);
    // Its values are words, not amounts.
    Campo(u"CONTROLA_ITENS"_s)->SetAlignment(TAlignment::taLeftJustify);
}

// ---- display codes ----------------------------------------------------------------------------

void TCfg_Parametro::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (const TColunaCodificada *codigo = TCfg_ParametroCodigos::Codigo(Sender->FieldName()))
        Text = codigo->Texto(*Sender);
}

void TCfg_Parametro::FieldSetText(TField *Sender, const QString &Text)
{
    if (const TColunaCodificada *codigo = TCfg_ParametroCodigos::Codigo(Sender->FieldName()))
        codigo->SetTexto(*Sender, Text);
}

// ---- images -----------------------------------------------------------------------------------

void TCfg_Parametro::CarregaImagemLogo(const QString &pPath)
{
    CarregaImagem(pPath, u"LOGO"_s);
}

void TCfg_Parametro::CarregaImagem(const QString &pPath, const QString &pField)
{
    TPN_Imagem::ImageSaveToDBCompressed(pPath, *Campo(pField));
}

void TCfg_Parametro::CarregaImagemPrefeitura(const QString &pPath)
{
    CarregaImagemJPEG(pPath, u"LOGO_NFSE"_s);
}

void TCfg_Parametro::CarregaImagemBanner(const QString &pPath)
{
    CarregaImagemJPEG(pPath, u"LOGO_BANNER"_s);
}

void TCfg_Parametro::CarregaImagemJPEG(const QString &pPath, const QString &pField)
{
    TPN_Imagem::JPEGSaveToDB(pPath, *Campo(pField));
}

// ---- maintenance ------------------------------------------------------------------------------

void TCfg_Parametro::LimparDepartamentos()
{
    Banco().ExecuteSQL(nullptr, u"UPDATE PRODUTO_GRUPO SET FK_PRODUTO_DEPARTAMENTO = NULL"_s, {});
    Avisar(u"Departamentos removidos com sucesso!"_s);
}

void TCfg_Parametro::VerificarProduto()
{
    std::unique_ptr<TAbsTransaction> transacao(Banco().GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> comandas(transacao->GetNewAbsQuery());
    try {
        transacao->StartTransaction();
        comandas->SQL().SetText(u"select * from comanda"_s);
        comandas->Open();
        if (comandas->IsEmpty()) {
            Avisar(u"Não tem comanda cadastrada!"_s);
        } else {
            TColisoes codigos { u"PRODUTO_CODIGO_BARRA"_s, u"CODIGO_BARRA"_s, u"FK_PRODUTO"_s,
                u",  Codigo de Barras: "_s, u"Produtos que contém nro de ficha/comanda no Código de Barras"_s, {} };
            TColisoes referencias { u"PRODUTO"_s, u"REFERENCIA"_s, u"ID"_s, u",  Referencia: "_s,
                u"Produtos que contém nro de ficha/comanda na Referencia"_s, {} };
            TColisoes grades { u"PRODUTO_GRADE"_s, u"REFERENCIA"_s, u"ID"_s, u",  Referencia Grade: "_s,
                u"Grades que contém nro de ficha/comanda na Referencia da Grade"_s, {} };
            for (; !comandas->Eof(); comandas->Next()) {
                const int inicial = comandas->FieldByName(u"NRO_INICIAL"_s).AsInteger();
                const int final = comandas->FieldByName(u"NRO_FINAL"_s).AsInteger();
                for (int numero = inicial; numero <= final; ++numero)
                    for (TColisoes *colisoes : { &codigos, &referencias, &grades })
                        colisoes->Procurar(Banco(), numero);
            }
            QStringList log { u"Verificar Produtos"_s };
            for (const TColisoes *colisoes : { &codigos, &referencias, &grades }) {
                if (colisoes->Texto.isEmpty())
                    continue;
                // The first section opens with a separator; each one closes with one.
                if (colisoes == &codigos)
                    log << kSeparador;
                log << colisoes->Titulo + u"\r"_s + colisoes->Texto << kSeparador;
            }
            if (log.size() > 1 && MostrarLog())
                MostrarLog()(log.join(u"\r\n"_s));
            else if (log.size() > 1)
                qInfo().noquote() << log.join(u"\n"_s);
            else
                Avisar(u"Processo concluído com sucesso. Nenhum erro encontrado!"_s);
        }
        comandas->Close();
        transacao->Commit();
    } catch (const std::exception &E) {
        comandas->Close();
        if (transacao->InTransaction())
            transacao->Rollback();
        throw TExceptionErroInterno(u"Ocorreu o seguinte erro: \r"_s + MensagemDaCausa(E));
    }
}
