#include "development/tasks/TCad_TarefaDetalhes.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_Anexo.h"
#include "development/tasks/TTarefaCampos.h"

using namespace Qt::StringLiterals;
using namespace TTarefaCampos;

namespace {

// A detail of the task: master key ID, its own FK_TAREFA, keys pChaves, ID from GEN_<table>.
void DefinirDetalhe(
    TAbsDefTabela &pDef, const QString &pTabela, const TDynamicStringArray &pChaves, const QString &pSelect)
{
    pDef.SetPrimaryKeys(pChaves);
    pDef.TableName = pTabela;
    pDef.Generator = u"GEN_"_s + pTabela;
    pDef.GeneratorField = u"ID"_s;
    pDef.FieldKeyMaster = u"ID"_s;
    pDef.FieldKeyDetail = u"FK_TAREFA"_s;
    pDef.SQL_Select = pSelect;
}

void LookupUsuario(TAbsDefTabela &pDef, const QString &pChave, const QString &pResultado, int pTamanho)
{
    pDef.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, pChave, pResultado, ftString, pTamanho, {}, true,
        TTipoLookup::TpLk_Generico);
}

TDateTime HoraDoServidor(const TBaseSistema &pRegistro)
{
    return pRegistro.Transaction()->AbsDataBase()->GetDateTime();
}

TRegStatus EstadoDaLinha(const TAbsDtSet &pDtSet)
{
    return TRegStatus(pDtSet.FieldByName(TDtSetTemp::RegSt).AsInteger());
}

} // namespace

// ---- items ------------------------------------------------------------------------------------

const QStringList &TCad_TarefaItem::TextosStatus()
{
    static const QStringList textos { u"Aguardando"_s, u"Aprovado"_s, u"Reprovado"_s };
    return textos;
}

// Rows written before item states existed count as waiting.
QString TCad_TarefaItem::CondicaoStatus() const
{
    return u"coalesce(TI.STATUS, 0) <> 2"_s;
}

QString TCad_TarefaAnaliseItem::CondicaoStatus() const
{
    return u"coalesce(TI.STATUS, 0) = 0"_s;
}

void TCad_TarefaItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"TAREFA_ITEM"_s, { u"ID"_s },
        u"select TI.*, Sol.NOME LKP_USUARIO_SOLICITACAO, Ana.NOME LKP_USUARIO_ANALISE\n"
        "from TAREFA_ITEM TI\n"
        "left join SYS_USUARIO Sol on Sol.ID = TI.FK_USUARIO_SOLICITACAO\n"
        "left join SYS_USUARIO Ana on Ana.ID = TI.FK_USUARIO_ANALISE\n"
        "where (TI.FK_TAREFA = :FK_TAREFA) and "_s
            + CondicaoStatus() + u"\norder by TI.ID"_s);
    LookupUsuario(FDefTabela, u"FK_USUARIO_SOLICITACAO"_s, u"LKP_USUARIO_SOLICITACAO"_s, 80);
    LookupUsuario(FDefTabela, u"FK_USUARIO_ANALISE"_s, u"LKP_USUARIO_ANALISE"_s, 80);
}

void TCad_TarefaItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) { NovaLinha(); };
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TextosStatus(), kRegrasTextos);
}

void TCad_TarefaItem::NovaLinha()
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    const TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
    Campo(u"LKP_USUARIO_SOLICITACAO"_s)->SetAsString(usuario.Nome);
    Campo(u"FK_USUARIO_SOLICITACAO"_s)->SetAsInteger(usuario.ID);
    Campo(u"STATUS"_s)->SetAsInteger(0);
    Campo(u"DATA_SOLICITACAO"_s)->SetAsDateTime(HoraDoServidor(*this));
}

// ---- attachments ------------------------------------------------------------------------------

const QStringList &TCad_TarefaAnexo::TextosMomentoOrigem()
{
    static const QStringList textos { u"Digitação"_s, u"Análise"_s, u"Desenvolvimento"_s, u"Teste"_s };
    return textos;
}

void TCad_TarefaAnexo::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"TAREFA_ANEXO"_s, { u"FK_TAREFA"_s, u"ID"_s },
        u"select ANE.*, Usu.NOME LKP_USUARIO\n"
        "from TAREFA_ANEXO ANE\n"
        "left join SYS_USUARIO Usu on Usu.ID = ANE.FK_USUARIO\n"
        "where ANE.FK_TAREFA = :FK_TAREFA\n"
        "order by ANE.ID"_s);
    LookupUsuario(FDefTabela, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, 50);
}

void TCad_TarefaAnexo::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TTextosCampo::Ligar(*Campo(u"MOMENTO_ORIGEM"_s), TextosMomentoOrigem(), kRegrasPosicao);
}

// A deletion is posted as a row marked deleting, so another user's attachment, or one without
// owner, can be neither changed nor deleted.
void TCad_TarefaAnexo::DataSetBeforePost(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    const TRegStatus estado = EstadoDaLinha(*FDtSet);
    TField &dono = *Campo(u"FK_USUARIO"_s);
    if (estado == RegSt_Editing || estado == RegSt_Deleting)
        TPN_Anexo::ExigirDono(dono, u"Não é possivel alterar um registo de outro usuario!"_s);
    dono.SetAsInteger(UsuarioLogado());
    Campo(u"DATE_TIME"_s)->SetAsDateTime(HoraDoServidor(*this));
    if (Campo(u"ANEXO"_s)->IsNull() || Campo(u"ANEXO"_s)->AsBytes().isEmpty())
        throw TExceptionValidacao(u"Por favor, selecione o arquivo."_s);
}

void TCad_TarefaAnexo::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ANEXO"_s));
    Campo(u"DESCRICAO"_s)->SetAsString(nome.left(200));
    Campo(u"ANEXO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(nome));
}

// ---- referenced tasks -------------------------------------------------------------------------

const QStringList &TCad_TarefaReferenciada::TextosTipo()
{
    static const QStringList textos { u"Erro"_s, u"Nova Função"_s, u"Divergencia"_s };
    return textos;
}

void TCad_TarefaReferenciada::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"TAREFA_REFERENCIADA"_s, { u"FK_TAREFA"_s, u"ID"_s },
        u"select TREF.*, Ref.ASSUNTO LKP_TAREFA_REFERENCIADA\n"
        "from TAREFA_REFERENCIADA TREF\n"
        "left join TAREFA Ref on Ref.ID = TREF.FK_TAREFA_REFERENCIADA\n"
        "where TREF.FK_TAREFA = :FK_TAREFA\n"
        "order by TREF.ID"_s);
    FDefTabela.AddLookup(u"TAREFA"_s, u"ID"_s, u"ASSUNTO"_s, u"FK_TAREFA_REFERENCIADA"_s,
        u"LKP_TAREFA_REFERENCIADA"_s, ftString, 80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_TarefaReferenciada::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    TTextosCampo::Ligar(*Campo(u"TIPO"_s), TextosTipo(), kRegrasPosicao);
}

void TCad_TarefaReferenciada::DataSetNewRecord(TDataSet *)
{
    if (!EmEstadoNormal(*FDtSet))
        return;
    Campo(u"FK_TAREFA_REFERENCIADA"_s)->Clear();
    Campo(u"LKP_TAREFA_REFERENCIADA"_s)->Clear();
    Campo(u"TIPO"_s)->SetAsInteger(0);
}

// ---- quote link -------------------------------------------------------------------------------

void TCad_TarefaOrcamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirDetalhe(FDefTabela, u"ORCAMENTO_TAREFA"_s, { u"FK_TAREFA"_s, u"ID"_s },
        u"select OT.*, Orc.ASSUNTO LKP_ORCAMENTO\n"
        "from ORCAMENTO_TAREFA OT\n"
        "left join ORCAMENTO Orc on Orc.ID = OT.FK_ORCAMENTO\n"
        "where OT.FK_TAREFA = :FK_TAREFA\n"
        "order by OT.ID"_s);
    FDefTabela.AddLookup(u"ORCAMENTO"_s, u"ID"_s, u"ASSUNTO"_s, u"FK_ORCAMENTO"_s, u"LKP_ORCAMENTO"_s,
        ftString, 100,
        u"(Exists(Select first 1 C.ID from CONTA C\n"
        "where C.ID = FK_CONTA\n"
        "and C.TOTAL_PAGO <> 0) )"_s,
        true, TTipoLookup::TpLk_Generico);
}
