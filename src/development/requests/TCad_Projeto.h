#pragma once
// A project (PROJETO) groups development tasks (TAREFA.FK_PROJETO) so that their progress is
// followed together. It is opened with the server's time and moves once, by Finalizar, to
// finished with the server's time as its end; a finished project is not edited again. A
// project that tasks name is not deleted (the database refuses it by FK_TAREFA_5).

#include "data/TBaseSistema.h"
#include "data/dataset/TDataSet.h"

#include <QStringList>

enum class TProjetoStatus : int { TPrjSts_Aberto = 0, TPrjSts_Finalizado = 1 };

namespace TTextosProjeto {

// STATUS: "Aberto", "Finalizado".
const QStringList &Status();

} // namespace TTextosProjeto

class TCad_Projeto : public TBaseSistema {
    Q_OBJECT

public:
    using TBaseSistema::TBaseSistema;

    bool Finalizado() const;
    // The loaded project, still open, finished now and written; false, with nothing written,
    // when it was finished already.
    bool Finalizar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;

    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};
