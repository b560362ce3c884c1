#include "development/tasks/TCad_Equipe.h"

#include "core/TExceptions.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool ExcluindoLinha(TField &pRegSt)
{
    return TRegStatus(pRegSt.AsInteger()) == RegSt_Deleting;
}

} // namespace

namespace TTextosEquipe {

const QStringList &Status()
{
    static const QStringList textos { u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &Teste()
{
    static const QStringList textos { u"Sim"_s, u"Não"_s };
    return textos;
}

} // namespace TTextosEquipe

// ---- team -------------------------------------------------------------------------------------

void TCad_Equipe::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"PROG_EQUIPE"_s;
    FDefTabela.Generator = u"GEN_PROG_EQUIPE"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select EQ.*\nfrom PROG_EQUIPE EQ\nwhere EQ.ID = :ID"_s;
}

void TCad_Equipe::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TTextosCampo::Ligar(*Campo(u"STATUS"_s), TTextosEquipe::Status(), TTextosEquipe::kRegras);
    TTextosCampo::Ligar(*Campo(u"TESTE"_s), TTextosEquipe::Teste(), TTextosEquipe::kRegras);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    FUsuarios = TBaseSistema::Create<TCad_EquipeUsuario>(this);
}

void TCad_Equipe::DataSetNewRecord(TDataSet *)
{
    Campo(u"STATUS"_s)->SetAsInteger(int(TEquipeStatus::TEqpSts_Ativo));
    Campo(u"TESTE"_s)->SetAsInteger(int(TEquipeTeste::TEqpTst_Sim));
}

// Loading and sending post rows too, and a delete is posted as an edit: only what the user
// posts is checked.
void TCad_Equipe::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing || ExcluindoLinha(*Campo(TDtSetTemp::RegSt)))
        return;
    TField &descricao = *Campo(u"DESCRICAO"_s);
    if (descricao.IsNull() || descricao.AsString().trimmed().isEmpty()) {
        TPN_DataBase::FocarCampo(descricao);
        throw TExceptionValidacao(u"Preencha a Descrição!"_s);
    }
}

// ---- members ----------------------------------------------------------------------------------

void TCad_EquipeUsuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"FK_EQUIPE"_s, u"ID"_s });
    FDefTabela.TableName = u"PROG_EQUIPE_USUARIO"_s;
    FDefTabela.Generator = u"GEN_PROG_EQUIPE_USUARIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select EQU.*, U.NOME as LKP_USUARIO\nfrom PROG_EQUIPE_USUARIO EQU\n"
                            "left join SYS_USUARIO U on U.ID = EQU.FK_USUARIO\n"
                            "where EQU.FK_EQUIPE = :FK_EQUIPE\norder by EQU.ID"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_EQUIPE"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        80, {}, true, TTipoLookup::TpLk_Generico);
}

void TCad_EquipeUsuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_EquipeUsuario::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing || ExcluindoLinha(*Campo(TDtSetTemp::RegSt)))
        return;
    TField &usuario = *Campo(u"FK_USUARIO"_s);
    if (usuario.IsNull() || usuario.AsInteger() == 0) {
        TPN_DataBase::FocarCampo(usuario);
        throw TExceptionValidacao(u"Selecione um usuário!"_s);
    }
}

// Rows marked for deletion are hidden while browsing, so a member removed and added again
// is not taken for a repetition.
std::optional<QString> TCad_EquipeUsuario::UsuarioRepetido() const
{
    const int atual = FDtSet->IsEmpty() ? 0 : FDtSet->RecNo();
    QSet<int> vistos;
    std::optional<QString> repetido;
    for (FDtSet->First(); !FDtSet->Eof() && !repetido; FDtSet->Next()) {
        const int usuario = FDtSet->FieldByName(u"FK_USUARIO"_s).AsInteger();
        if (vistos.contains(usuario))
            repetido = FDtSet->FieldByName(u"LKP_USUARIO"_s).AsString();
        vistos.insert(usuario);
    }
    if (atual > 0)
        FDtSet->SetRecNo(atual);
    return repetido;
}
