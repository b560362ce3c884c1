#include "billing/quotes/TCad_Orcamento.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_Anexo.h"
#include "data/TPN_DataBase.h"
#include "data/TPN_Imagem.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

using TCamposVersao::Excluindo;
using TTarefaCampos::UsuarioLogado;

// Checks and defaults belong to what a user types, not to rows loaded, sent or filled by code.
bool DigitadoPeloUsuario(const TAbsDtSet &pDtSet)
{
    return TTarefaCampos::EmEstadoNormal(pDtSet);
}

TDateTime HoraDoServidor(const TBaseSistema &pRegistro)
{
    return pRegistro.Transaction()->AbsDataBase()->GetDateTime();
}

std::optional<int> Inteiro(const TField *pCampo)
{
    if (!pCampo || pCampo->IsNull())
        return std::nullopt;
    return pCampo->AsInteger();
}

} // namespace

namespace TTextosOrcamento {

const QStringList &Status()
{
    static const QStringList textos { u"Digitação"_s, u"Aprovado"_s, u"Parcialmente Aprovado"_s, u"Reprovado"_s,
        u"Abandonado"_s };
    return textos;
}

QString TextoStatus(const TField &pCampo)
{
    if (pCampo.IsNull())
        return {};
    const int status = pCampo.AsInteger();
    return status >= 0 && status < Status().size() ? Status().at(status) : QString();
}

} // namespace TTextosOrcamento

// ---- the quote --------------------------------------------------------------------------------

void TCad_Orcamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"ORCAMENTO"_s;
    FDefTabela.Generator = u"GEN_ORCAMENTO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select ORC.*, EMP.FANTASIA LKP_EMPRESA, CLI.FANTASIA LKP_CLIENTE,\n"
                            "  USU.NOME LKP_USUARIO, CON.DOCUMENTO LKP_CONTA_DOC, PRO.DESCRICAO LKP_PROJETO,\n"
                            "  SIS.DESCRICAO LKP_SISTEMA,\n"
                            "  (select first 1 FIN.DATA_PAGAMENTO\n"
                            "     from CONTA_PARCELA CP\n"
                            "     inner join CONTA_PARCELA_FINANCEIRO CPF on CPF.FK_CONTA_PARCELA = CP.ID\n"
                            "     inner join FINANCEIRO FIN on FIN.ID = CPF.FK_FINANCEIRO\n"
                            "    where CP.FK_CONTA = ORC.FK_CONTA\n"
                            "    order by FIN.DATA_PAGAMENTO desc nulls last) LKP_DATA_PAGAMENTO\n"
                            "from ORCAMENTO ORC\n"
                            "left join CADASTRO EMP on EMP.ID = ORC.FK_EMPRESA\n"
                            "left join CADASTRO CLI on CLI.ID = ORC.FK_CLIENTE\n"
                            "left join SYS_USUARIO USU on USU.ID = ORC.FK_USUARIO\n"
                            "left join CONTA CON on CON.ID = ORC.FK_CONTA\n"
                            "left join PROJETO PRO on PRO.ID = ORC.FK_PROJETO\n"
                            "left join SISTEMA SIS on SIS.ID = ORC.FK_SISTEMA\n"
                            "where ORC.ID = :ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, ftString, 80,
        u"CHK_EMPRESA = 'S' "_s, true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FANTASIA"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s, ftString, 80,
        u"CHK_CLIENTE = 'S' "_s, true, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 30, {},
        true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"CONTA"_s, u"ID"_s, u"DOCUMENTO"_s, u"FK_CONTA"_s, u"LKP_CONTA_DOC"_s, ftString, 20, {},
        true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"SISTEMA"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_SISTEMA"_s, u"LKP_SISTEMA"_s, ftString, 80, {},
        true, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"PROJETO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_PROJETO"_s, u"LKP_PROJETO"_s, ftString, 80,
        u"STATUS = 0"_s, true, TTipoLookup::TpLk_Generico);
}

void TCad_Orcamento::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FDtSet->FieldDefs().Add(u"LKP_DATA_PAGAMENTO"_s, ftDate);
}

void TCad_Orcamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &status = *Campo(u"STATUS"_s);
    status.OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
        CampoGetTexto(Sender, Text, DisplayText);
    };
    status.OnSetText = [this](TField *Sender, const QString &Text) { CampoSetTexto(Sender, Text); };
    status.SetAlignment(TAlignment::taLeftJustify);
    Campo(u"FK_CONTA"_s)->SetAlignment(TAlignment::taLeftJustify);
}

void TCad_Orcamento::DataSetNewRecord(TDataSet *)
{
    const TDateTime agora = HoraDoServidor(*this);
    Campo(u"STATUS"_s)->SetAsInteger(int(TOrcamentoStatus::TOrcSt_Digitacao));
    Campo(u"FK_EMPRESA"_s)->SetAsInteger(TDadosGerais::getInstance().EmpresaID());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"DATA_HORA"_s)->SetAsDateTime(agora);
    Campo(u"DATA_EMISSAO"_s)->SetAsDateTime(agora);
    Campo(u"OBSERVACAO"_s)->SetAsString(
        u"Este prazo é contabilizado a partir da confirmação do pagamento pelo Dpto. Financeiro."_s);
    Campo(u"CONDICAO_PGTO"_s)->SetAsString(
        u"Boleto bancário com vencimento para sete dias após a aprovação do orçamento."_s);
}

void TCad_Orcamento::DataSetBeforePost(TDataSet *)
{
    if (!DigitadoPeloUsuario(*FDtSet) || Excluindo(*FDtSet))
        return;
    if (Campo(u"FK_EMPRESA"_s)->IsNull())
        throw TExceptionValidacao(u"Selecione a Empresa!"_s);
    if (Campo(u"FK_CLIENTE"_s)->IsNull())
        throw TExceptionValidacao(u"Selecione o Cliente!"_s);
    if (Campo(u"ASSUNTO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"Digite o assunto!"_s);
    if (Campo(u"VALOR"_s)->AsFloat() == 0)
        throw TExceptionValidacao(u"Digite o Valor!"_s);
    TPN_DataBase::FieldValid(*Campo(u"DATA_VALIDADE"_s), u"Favor informar data de Validade!"_s, true);
}

void TCad_Orcamento::CampoGetTexto(TField *Sender, QString &Text, bool)
{
    Text = TTextosOrcamento::TextoStatus(*Sender);
}

// An empty text leaves the status as it was; one that is none of the five stores -1.
void TCad_Orcamento::CampoSetTexto(TField *Sender, const QString &Text)
{
    if (Text.isEmpty())
        return;
    Sender->SetAsInteger(int(TTextosOrcamento::Status().indexOf(Text)));
}

QSize TCad_Orcamento::TamanhoImpressao(int pLargura, int pAltura)
{
    if (pLargura <= kLarguraMaxima && pAltura <= kAlturaMaxima)
        return { pLargura, pAltura };
    const int largura = pLargura * kAlturaMaxima / pAltura;
    const int altura = largura * pAltura / pLargura;
    return { largura, altura };
}

void TCad_Orcamento::CarregaImagem(const QString &pPath)
{
    const QString destino = TPN_Sistema::GetTempDir() + QFileInfo(pPath).fileName();
    QImageReader leitor(pPath, "jpeg");
    QImage imagem = leitor.read();
    if (imagem.isNull())
        throw TExceptionValidacao(u"Não foi possível ler a imagem: %1"_s.arg(leitor.errorString()));
    if (imagem.width() < kLadoMinimo || imagem.height() < kLadoMinimo)
        throw TExceptionValidacao(u"São permitidas apenas imagens com resolução mínima de 500x500!"_s);
    const QSize tamanho = TamanhoImpressao(imagem.width(), imagem.height());
    if (tamanho != imagem.size()) {
        QImage redesenhada(tamanho, QImage::Format_RGB32);
        redesenhada.fill(Qt::white);
        QPainter pintor(&redesenhada);
        pintor.setRenderHint(QPainter::SmoothPixmapTransform);
        pintor.drawImage(QRect(QPoint(0, 0), tamanho), imagem);
        pintor.end();
        imagem = redesenhada;
    }
    if (!imagem.save(destino, "JPEG", 100))
        throw TExceptionErroInterno(u"Não foi possível gravar a imagem em: %1"_s.arg(destino));
    CarregaImagem(destino, u"FOTO_IMPRESSAO"_s);
}

void TCad_Orcamento::CarregaImagem(const QString &pPath, const QString &pField)
{
    TPN_Imagem::ImageSaveToDB(pPath, *Campo(pField));
}

TOrcamentoTarefa TCad_Orcamento::LeituraTarefa() const
{
    TOrcamentoTarefa leitura;
    if (FDtSet->IsEmpty())
        return leitura;
    leitura.ID = FDtSet->FieldByName(u"ID"_s).AsInteger();
    leitura.CONTATO = FDtSet->FieldByName(u"CONTATO"_s).AsString();
    leitura.CONTATO_EMAIL = FDtSet->FieldByName(u"CONTATO_EMAIL"_s).AsString();
    leitura.ASSUNTO = FDtSet->FieldByName(u"ASSUNTO"_s).AsString();
    leitura.REQUISITO = FDtSet->FieldByName(u"REQUISITO"_s).AsString();
    leitura.FK_CLIENTE = Inteiro(FDtSet->FindField(u"FK_CLIENTE"_s));
    leitura.FK_PROJETO = Inteiro(FDtSet->FindField(u"FK_PROJETO"_s));
    leitura.FK_SISTEMA = Inteiro(FDtSet->FindField(u"FK_SISTEMA"_s));
    return leitura;
}

// ---- its attachments --------------------------------------------------------------------------

void TCad_OrcamentoAnexo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_ORCAMENTO"_s, u"ID"_s });
    FDefTabela.TableName = u"ORCAMENTO_ANEXO"_s;
    FDefTabela.Generator = u"GEN_ORCAMENTO_ANEXO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_ORCAMENTO"_s;
    FDefTabela.SQL_Select = u"select ANE.*, USU.NOME LKP_USUARIO\n"
                            "from ORCAMENTO_ANEXO ANE\n"
                            "left join SYS_USUARIO USU on USU.ID = ANE.FK_USUARIO\n"
                            "where ANE.FK_ORCAMENTO = :FK_ORCAMENTO\n"
                            "order by ANE.ID"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString, 50, {},
        true, TTipoLookup::TpLk_Generico);
}

void TCad_OrcamentoAnexo::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
}

void TCad_OrcamentoAnexo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_OrcamentoAnexo::CampoGetTexto(TField *, QString &, bool) { }

void TCad_OrcamentoAnexo::CampoSetTexto(TField *, const QString &) { }

void TCad_OrcamentoAnexo::DataSetBeforePost(TDataSet *)
{
    if (!DigitadoPeloUsuario(*FDtSet))
        return;
    if (Campo(u"DESCRICAO"_s)->AsString().isEmpty())
        throw TExceptionValidacao(u"Selecione um Anexo!"_s);
    Campo(u"FK_USUARIO"_s)->SetAsInteger(UsuarioLogado());
    Campo(u"DATA_HORA"_s)->SetAsDateTime(HoraDoServidor(*this));
}

// The type is the name's own extension: a dot in a folder name says nothing of the file.
void TCad_OrcamentoAnexo::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ANEXO"_s));
    Campo(u"DESCRICAO"_s)->SetAsString(nome.left(1000));
    Campo(u"ANEXO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(pFileName));
}

TOrcamentoTarefaAnexos TCad_OrcamentoAnexo::LeituraTarefa() const
{
    TOrcamentoTarefaAnexos anexos;
    TAbsDtSet &dados = *FDtSet;
    const auto texto = [&dados](const QString &pCampo) -> std::optional<QString> {
        const TField &campo = dados.FieldByName(pCampo);
        return campo.IsNull() ? std::nullopt : std::optional<QString>(campo.AsString());
    };
    for (dados.First(); !dados.Eof(); dados.Next()) {
        if (Excluindo(dados))
            continue;
        TOrcamentoTarefaAnexo anexo;
        const TField &conteudo = dados.FieldByName(u"ANEXO"_s);
        if (!conteudo.IsNull())
            anexo.ANEXO = conteudo.AsBytes();
        anexo.DESCRICAO = texto(u"DESCRICAO"_s);
        anexo.ANEXO_TIPO = texto(u"ANEXO_TIPO"_s);
        anexo.FK_USUARIO = Inteiro(dados.FindField(u"FK_USUARIO"_s));
        const TField &hora = dados.FieldByName(u"DATA_HORA"_s);
        if (!hora.IsNull())
            anexo.DATA_HORA = Rtl::ToQDateTime(hora.AsDateTime());
        anexos.push_back(anexo);
    }
    dados.First();
    return anexos;
}
