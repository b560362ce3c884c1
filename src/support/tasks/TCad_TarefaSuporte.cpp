#include "support/tasks/TCad_TarefaSuporte.h"

#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TMensagemDaCausa.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"
#include "support/tickets/TNovoSuporteTextos.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSelect = uR"(select Ts.*, Dep.DESCRICAO LKP_DEPARTAMENTO, Grp.DESCRICAO LKP_GRUPO_EMPRESA,
  Cli.RAZAO_SOCIAL LKP_EMPRESA, Pro.DESCRICAO LKP_PRODUTO, Usu.NOME LKP_USUARIO, Sup.PROBLEMA LKP_SUPORTE,
  Res.RAZAO_SOCIAL LKP_RESPONSAVEL, Cli.FK_CADASTRO_GRUPO LKP_GRUPO_CLIENTE,
  GrpCli.TIPO_ATENDIMENTO LKP_TIPO_ATENDIMENTO
from TAREFA_SUPORTE Ts
left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = Ts.FK_DEPARTAMENTO
left join CADASTRO_GRUPO Grp on Grp.ID = Ts.FK_GRUPO
left join CADASTRO Cli on Cli.ID = Ts.FK_EMPRESA
left join PRODUTO Pro on Pro.ID = Ts.FK_PRODUTO
left join SYS_USUARIO Usu on Usu.ID = Ts.FK_USUARIO
left join NEW_SUPORTE Sup on Sup.ID = Ts.FK_NEW_SUPORTE
left join CADASTRO Res on Res.ID = Ts.FK_RESPONSAVEL
left join CADASTRO_GRUPO GrpCli on GrpCli.ID = Cli.FK_CADASTRO_GRUPO
where Ts.ID = :ID)"_s;

const QString kMaiorQue5mb = u"O Arquivo anexado não pode ser maior que 5mb!"_s;

bool Nome(const TField *pCampo, const QString &pNome)
{
    return pCampo->FieldName().compare(pNome, Qt::CaseInsensitive) == 0;
}

} // namespace

const QStringList &TCad_TarefaSuporte::TextosStatus()
{
    static const QStringList textos { u"Aguardando"_s, u"Executando"_s, u"Finalizado"_s };
    return textos;
}

const QStringList &TCad_TarefaSuporte::TextosTipo()
{
    static const QStringList textos { u"Replicação"_s, u"Importação"_s, u"Outros"_s, u"Suporte"_s };
    return textos;
}

const QStringList &TCad_TarefaSuporte::TextosTipoAtendimento()
{
    static const QStringList textos { u"Normal"_s, u"Preferencial"_s };
    return textos;
}

void TCad_TarefaSuporte::MostrarTextos(TDataSet &pLista)
{
    const std::pair<const char *, const QStringList *> campos[]
        = { { "STATUS", &TextosStatus() }, { "TIPO", &TextosTipo() } };
    for (const auto &[nome, textos] : campos)
        if (TField *campo = pLista.FindField(QString::fromLatin1(nome)))
            TTextosCampo::Mostrar(*campo, *textos);
}

// ---- construction -----------------------------------------------------------------------------

void TCad_TarefaSuporte::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"TAREFA_SUPORTE"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.Generator = u"GEN_TAREFA_SUPORTE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = kSelect;
    using enum TTipoLookup;
    const auto texto = [this](const QString &pTabela, const QString &pCampo, const QString &pChave,
                           const QString &pResultado, const QString &pCondicao, TTipoLookup pTipo) {
        FDefTabela.AddLookup(
            pTabela, u"ID"_s, pCampo, pChave, pResultado, ftString, 80, pCondicao, true, pTipo);
    };
    texto(u"SYS_USUARIO"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, {}, TpLk_Generico);
    texto(u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, u"FK_GRUPO"_s, u"LKP_GRUPO_EMPRESA"_s, {}, TpLk_Generico);
    texto(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, u"CHK_CLIENTE = 'S'"_s,
        TpLk_Cliente);
    texto(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_RESPONSAVEL"_s, u"LKP_RESPONSAVEL"_s,
        u"CHK_FUNCIONARIO = 'S'"_s, TpLk_Funcionario);
    texto(u"CADASTRO_DEPARTAMENTO"_s, u"DESCRICAO"_s, u"FK_DEPARTAMENTO"_s, u"LKP_DEPARTAMENTO"_s, {},
        TpLk_Generico);
    texto(u"PRODUTO"_s, u"DESCRICAO"_s, u"FK_PRODUTO"_s, u"LKP_PRODUTO"_s, {}, TpLk_Generico);
    texto(u"NEW_SUPORTE"_s, u"PROBLEMA"_s, u"FK_NEW_SUPORTE"_s, u"LKP_SUPORTE"_s, {}, TpLk_Generico);
    // The service kind is the one of the customer's own company group, which may differ from the
    // group the task names; it is reached through the customer's group.
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"FK_CADASTRO_GRUPO"_s, u"FK_EMPRESA"_s,
        u"LKP_GRUPO_CLIENTE"_s, ftInteger, 0, {}, false, TpLk_Generico);
    FDefTabela.AddLookup(u"CADASTRO_GRUPO"_s, u"ID"_s, u"TIPO_ATENDIMENTO"_s, u"LKP_GRUPO_CLIENTE"_s,
        u"LKP_TIPO_ATENDIMENTO"_s, ftInteger, 0, {}, false, TpLk_Generico);
}

void TCad_TarefaSuporte::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    // A text outside the list leaves the state and the kind as they are; the service kind takes
    // it as -1.
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TextosStatus());
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TextosTipo());
    TTextosCampo::Ligar(*Campo(u"LKP_TIPO_ATENDIMENTO"_s), TextosTipoAtendimento(),
        { .Desconhecido = TTextosCampo::TDesconhecido::GuardaMenosUm });
    TField &entrega = *Campo(u"DATA_FINALIZACAO"_s);
    entrega.OnSetText = [this](TField *Sender, const QString &pText) { FieldSetText(Sender, pText); };
    entrega.SetEditMask(u"99/99/9999;1; "_s);
    Campo(u"LKP_TIPO_ATENDIMENTO"_s)->SetAlignment(TAlignment::taLeftJustify);
    Campo(u"LKP_RESPONSAVEL"_s)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
}

bool TCad_TarefaSuporte::EmEstadoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

// ---- events -----------------------------------------------------------------------------------

// Picking a responsible gives the task his own department, or none when he has none.
void TCad_TarefaSuporte::SetupFieldEvents(TField *Sender)
{
    if (!EmEstadoNormal() || !Nome(Sender, u"LKP_RESPONSAVEL"_s))
        return;
    const TField &responsavel = *Campo(u"FK_RESPONSAVEL"_s);
    Variant departamento = Variant::Null();
    if (!responsavel.IsNull())
        departamento = FTransaction->AbsDataBase()->GetLookup(responsavel.AsVariant(), u"FK_CADASTRO"_s,
            u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, QString(), FTransaction, false);
    TField &campo = *Campo(u"FK_DEPARTAMENTO"_s);
    if (departamento.IsNullOrEmpty() || departamento.AsInteger() == 0)
        campo.Clear();
    else
        campo.SetAsVariant(departamento);
}

void TCad_TarefaSuporte::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    Campo(u"STATUS"_s)->SetAsInteger(int(TTarefaSuporte::TaSp_Aguardando));
    Campo(u"TIPO"_s)->SetAsInteger(int(TSuporteTp::TReplicacao));
    Campo(u"DATA_HORA"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
}

void TCad_TarefaSuporte::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal())
        return;
    if (Campo(u"FK_EMPRESA"_s)->IsNull())
        throw TExceptionValidacao(u"Preencha a empresa!"_s);
    if (Campo(u"FK_DEPARTAMENTO"_s)->IsNull() && Campo(u"FK_RESPONSAVEL"_s)->IsNull())
        throw TExceptionValidacao(u"Preencha o departamento ou o responsável"_s);
    if (Campo(u"DESCRICAO"_s)->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(u"É necessário preencher o campo descrição"_s);
}

void TCad_TarefaSuporte::FieldSetText(TField *Sender, const QString &pText)
{
    const QString data = QString(pText).remove(u' ');
    if (data == u"//"_s || data.isEmpty())
        Sender->Clear();
    else
        Sender->SetAsDateTime(Rtl::StrToDate(data));
}

// ---- attachment -------------------------------------------------------------------------------

// The type is the extension of the file's own name, not what follows the first dot of the path:
// "C:\Dados.2024\Lista.xlsx" is a spreadsheet, and typed "2024" the ticket made from the task
// would hand it to no program. A file refused for its size leaves the attachment as it was
// instead of emptying it: choosing a file too large is no reason to lose the one attached.
void TCad_TarefaSuporte::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ANEXO"_s), kTamanhoMaximoAnexo, kMaiorQue5mb);
    Campo(u"ANEXO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(nome));
    Campo(u"ANEXO_DESCRICAO"_s)->SetAsString(nome.left(1000));
}

// ---- execution --------------------------------------------------------------------------------

bool TCad_TarefaSuporte::GeradoPelaExecucao() const
{
    return parent() && parent()->inherits("TfOtr_ExecutarTarefa");
}

// Nothing of a failed execution is kept, in the database or in memory: the task is put back
// as it was stored, and the cause is told with the message.
int TCad_TarefaSuporte::GerarSuporte()
{
    const Variant id = Campo(u"ID"_s)->AsVariant();
    Editar();
    Campo(u"STATUS"_s)->SetAsInteger(int(TTarefaSuporte::TaSp_Executando));
    try {
        return EmTransacao(*FTransaction, [this] { return GravarSuporte(); });
    } catch (const Exception &E) {
        if (EmEdicao())
            Cancelar();
        if (!id.IsNullOrEmpty())
            LoadFromDB({ id });
        throw TExceptionValidacao(u"Erro ao Gerar o Suporte!"_s + u'\n' + MensagemDaCausa(E));
    }
}

// The ticket borrows the task's transaction without becoming a detail of the task, so the
// task's own saves never reach it.
int TCad_TarefaSuporte::GravarSuporte()
{
    std::unique_ptr<TCad_NovoSuporte> suporte(TBaseSistema::Create<TCad_NovoSuporte>(FTransaction));
    suporte->Incluir();
    suporte->Campo(u"FK_EMPRESA"_s)->SetAsVariant(Campo(u"FK_EMPRESA"_s)->AsVariant());
    suporte->Campo(u"PROBLEMA"_s)->SetAsVariant(Campo(u"DESCRICAO"_s)->AsVariant());
    suporte->Campo(u"CONTATO"_s)->SetAsVariant(Campo(u"CONTATO_CLIENTE"_s)->AsVariant());
    suporte->Campo(u"ASSUNTO"_s)->SetAsVariant(Campo(u"ASSUNTO"_s)->AsVariant());
    suporte->Campo(u"STATUS"_s)->SetAsInteger(int(TNovoSuporteStatus::NvSupSt_Aguardando));
    if (GeradoPelaExecucao())
        suporte->Campo(u"TIPO_SUPORTE"_s)->SetAsInteger(int(TSuporteTipo::SupTp_TarefaSuporte));
    CopiarAnexo(*suporte);
    suporte->Gravar();
    suporte->SendToDB();
    const int suporteId = suporte->Campo(u"ID"_s)->AsInteger();
    Campo(u"FK_NEW_SUPORTE"_s)->SetAsInteger(suporteId);
    Gravar();
    SendToDB();
    return suporteId;
}

void TCad_TarefaSuporte::CopiarAnexo(TCad_NovoSuporte &pSuporte)
{
    const TField &anexo = *Campo(u"ANEXO"_s);
    const TField &tipo = *Campo(u"ANEXO_TIPO"_s);
    if (anexo.IsNull() || anexo.AsBytes().isEmpty() || tipo.AsString().isEmpty())
        return;
    TCad_NovoSuporteAnexo *anexos = TBaseSistema::Create<TCad_NovoSuporteAnexo>(&pSuporte);
    anexos->Incluir();
    anexos->Campo(u"DESCRICAO"_s)->SetAsString(Campo(u"ANEXO_DESCRICAO"_s)->AsString());
    anexos->Campo(u"ANEXO_TIPO"_s)->SetAsString(tipo.AsString());
    anexos->Campo(u"ANEXO"_s)->SetAsBytes(anexo.AsBytes());
    anexos->Gravar();
}
