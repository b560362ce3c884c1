#include "development/requests/TCad_Projeto.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsTransaction.h"
#include "data/dataset/TField.h"
#include "data/dataset/TTextosCampo.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"

using namespace Qt::StringLiterals;

namespace TTextosProjeto {

const QStringList &Status()
{
    static const QStringList textos { u"Aberto"_s, u"Finalizado"_s };
    return textos;
}

} // namespace TTextosProjeto

void TCad_Projeto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"PROJETO"_s;
    FDefTabela.Generator = u"GEN_PROJETO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from PROJETO\rwhere ID = :ID"_s;
}

void TCad_Projeto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &status = *Campo(u"STATUS"_s);
    status.OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
        FieldGetText(Sender, Text, DisplayText);
    };
    status.OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
}

void TCad_Projeto::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text = TTextosCampo::Texto(TTextosProjeto::Status(), *Sender);
}

// A text other than the two leaves the status as it was.
void TCad_Projeto::FieldSetText(TField *Sender, const QString &Text)
{
    TTextosCampo::Guardar(TTextosProjeto::Status(), *Sender, Text);
}

void TCad_Projeto::DataSetNewRecord(TDataSet *)
{
    Campo(u"STATUS"_s)->SetAsInteger(int(TProjetoStatus::TPrjSts_Aberto));
    Campo(u"DATA_INI"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
}

void TCad_Projeto::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a Descrição!"_s);
}

bool TCad_Projeto::Finalizado() const
{
    const TField *status = FDtSet->FindField(u"STATUS"_s);
    return status && !status->IsNull() && status->AsInteger() != int(TProjetoStatus::TPrjSts_Aberto);
}

bool TCad_Projeto::Finalizar()
{
    if (FDtSet->IsEmpty() || Finalizado())
        return false;
    Editar();
    try {
        Campo(u"STATUS"_s)->SetAsInteger(int(TProjetoStatus::TPrjSts_Finalizado));
        Campo(u"DATA_FIM"_s)->SetAsDateTime(FTransaction->AbsDataBase()->GetDateTime());
        Gravar();
        SendToDB();
    } catch (...) {
        // Whatever refused the write, the project is shown as it is stored.
        Cancelar();
        throw;
    }
    return true;
}
